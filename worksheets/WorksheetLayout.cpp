// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/WorksheetLayout.h"

#include "worksheets/SheetTypography.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Sizes in millimetres on the paper.
constexpr qreal kMarginSide = 18;
constexpr qreal kMarginTop = 14;
constexpr qreal kMarginBottom = 12;
constexpr qreal kTitleSize = 7.0;    // about 20 pt
constexpr qreal kSmallSize = 4.2;    // about 12 pt
constexpr qreal kFooterSize = 3.5;   // about 10 pt
constexpr qreal kExerciseSize = 6.5; // about 18 pt: large enough for first readers
constexpr qreal kGutter = 6;         // between the two columns
constexpr qreal kNumberBox = 11;     // "100." left of an exercise
constexpr qreal kGap = 2.5;          // between a text and its writing space or slot
constexpr qreal kWritingSpace = 26;  // after "=": room for a child's three or four digits
constexpr qreal kLinePitch = 15;     // smallest row of a one-line exercise
constexpr qreal kTwoLinePitch = 23;  // smallest row of a two-line exercise
constexpr qreal kSecondLine =
    1.25; // from the first line to the second, in exercise font heights: closer than the next exercise
constexpr qreal kMaxStretch = 1.5;   // the rows of a sheet of one page grow up to this much
constexpr qreal kSlotScale = 2.5;    // the comparison slot: a circle large enough to write in
constexpr qreal kSmallestFont = 0.5; // long texts shrink the exercise font at most to this share

const QString FallbackFamily = QStringLiteral("Liberation Sans");
const QString Slot = QString(QChar(0x25CB));

QFont sized(const QString &family, qreal pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

qreal width(const QFont &font, QPaintDevice &device, const QString &text)
{
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

} // namespace

struct WorksheetLayout::Geometry
{
    qreal unit = 1; // device pixels per millimetre
    qreal paperWidth = 0;
    qreal paperHeight = 0;
    QFont title, small, footer, number, exercise, solution, slot;
    qreal columnLeft[2] = {0, 0};
    qreal contentTop = 0;
    qreal contentBottom = 0;
    qreal pitch = 0;         // height of one row
    int rows = 0;            // rows a column of a full page holds
    int pages = 1;           // exercise pages, without the key
    qreal textLeft = 0;      // from the column's left edge
    qreal questionRight = 0; // from the column's left edge: the questions end here, "=" under "="
    qreal slotWidth = 0;

    qreal mm(qreal millimetres) const { return millimetres * unit; }
};

WorksheetLayout::WorksheetLayout(const Worksheet &sheet) : Sheet(sheet) {}

QPageLayout WorksheetLayout::PageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QString WorksheetLayout::PrintedFamily(const QString &family)
{
    return QFontDatabase::hasFamily(family) ? family : FallbackFamily;
}

WorksheetLayout::Geometry WorksheetLayout::Measure(QPagedPaintDevice &device) const
{
    Geometry g;
    g.unit = device.logicalDpiY() / 25.4;
    const QRectF paper = device.pageLayout().fullRect(QPageLayout::Millimeter);
    g.paperWidth = g.mm(paper.width());
    g.paperHeight = g.mm(paper.height());
    const QString family = PrintedFamily(Sheet.fontFamily);
    g.title = sized(family, g.mm(kTitleSize), true);
    g.small = sized(family, g.mm(kSmallSize));
    g.footer = sized(family, g.mm(kFooterSize));
    g.number = g.small;

    const qreal columnWidth = (g.paperWidth - 2 * g.mm(kMarginSide) - g.mm(kGutter)) / 2;
    g.columnLeft[0] = g.mm(kMarginSide);
    g.columnLeft[1] = g.mm(kMarginSide) + columnWidth + g.mm(kGutter);
    g.textLeft = g.mm(kNumberBox);

    // The exercise font as large as the widest exercise allows within its column.
    qreal scale = 1;
    qreal widestQuestion = 0;
    qreal widestRight = 0;
    for (;;) {
        g.exercise = sized(family, g.mm(kExerciseSize) * scale);
        g.solution = sized(family, g.mm(kExerciseSize) * scale, true);
        g.slot = sized(family, g.mm(kExerciseSize) * scale * kSlotScale);
        g.slotWidth = std::max(width(g.slot, device, Slot), width(g.solution, device, QStringLiteral(">")));
        widestQuestion = widestRight = 0;
        qreal widestFirst = 0;
        for (const WorksheetItem &item : Sheet.items) {
            widestQuestion =
                std::max(widestQuestion, width(g.exercise, device, SheetTypography::Typeset(item.question)));
            widestRight =
                std::max(widestRight, width(g.exercise, device, SheetTypography::Typeset(item.right)));
            widestFirst =
                std::max(widestFirst, width(g.exercise, device, SheetTypography::Typeset(item.firstLine)));
        }
        const qreal after =
            Sheet.items.empty() || Sheet.items.front().shape != WorksheetItem::Shape::Comparison
                ? g.mm(kGap + kWritingSpace)
                : 2 * g.mm(kGap) + g.slotWidth + widestRight;
        const qreal needed = g.textLeft + std::max(widestFirst, widestQuestion + after);
        if (needed <= columnWidth || scale <= kSmallestFont)
            break;
        scale = std::max(kSmallestFont, scale * 0.92);
    }
    g.questionRight = g.textLeft + widestQuestion;

    const qreal titleBaseline = g.mm(kMarginTop + kTitleSize);
    const qreal rule = titleBaseline + g.mm(Sheet.nameAndDateLine ? 13 : 4);
    g.contentTop = rule + g.mm(6);
    g.contentBottom = g.paperHeight - g.mm(kMarginBottom + kFooterSize + 6);

    const bool twoLines = !Sheet.items.empty() && Sheet.items.front().shape == WorksheetItem::Shape::TwoLines;
    const qreal smallestPitch = g.mm(twoLines ? kTwoLinePitch : kLinePitch) * std::max(scale, 0.8);
    const qreal available = g.contentBottom - g.contentTop;
    g.rows = std::max(1, int(available / smallestPitch));
    const int count = int(Sheet.items.size());
    g.pages = std::max(1, (count + 2 * g.rows - 1) / (2 * g.rows));
    g.pitch = smallestPitch;
    if (g.pages == 1 && count > 0) {
        const int rowsUsed = (count + 1) / 2;
        g.pitch = std::min(smallestPitch * kMaxStretch, available / rowsUsed);
    }
    return g;
}

std::vector<WorksheetLayout::Placement> WorksheetLayout::Place(const Geometry &geometry) const
{
    // Down the left column, then down the right one; the last page shares its exercises evenly.
    std::vector<Placement> places;
    const int count = int(Sheet.items.size());
    const int perPage = 2 * geometry.rows;
    for (int index = 0; index < count; ++index) {
        const int page = index / perPage;
        const int onPage = std::min(perPage, count - page * perPage);
        const int rowsOnPage = (onPage + 1) / 2;
        const int k = index - page * perPage;
        places.push_back({page, k / rowsOnPage, k % rowsOnPage});
    }
    return places;
}

void WorksheetLayout::PaintHeader(QPainter &painter, const Geometry &g, bool key) const
{
    painter.setPen(Qt::black);
    painter.setFont(g.title);
    const QString title = key ? (Sheet.title.isEmpty() ? QStringLiteral("Lösungen")
                                                       : QStringLiteral("Lösungen: %1").arg(Sheet.title))
                              : Sheet.title;
    const qreal left = g.mm(kMarginSide);
    const qreal right = g.paperWidth - g.mm(kMarginSide);
    const qreal titleBaseline = g.mm(kMarginTop + kTitleSize);
    painter.drawText(QPointF(left, titleBaseline), title);

    qreal rule = titleBaseline + g.mm(4);
    if (Sheet.nameAndDateLine) {
        rule = titleBaseline + g.mm(13);
        if (!key) {
            // Lines to write on, each after its label.
            const qreal baseline = titleBaseline + g.mm(10);
            painter.setFont(g.small);
            const QString name = QStringLiteral("Name:");
            const QString date = QStringLiteral("Datum:");
            const qreal dateLeft = left + (right - left) * 0.64;
            painter.drawText(QPointF(left, baseline), name);
            painter.drawText(QPointF(dateLeft, baseline), date);
            painter.setPen(QPen(Qt::black, g.mm(0.25)));
            const qreal nameLine = left + width(g.small, *painter.device(), name) + g.mm(2);
            const qreal dateLine = dateLeft + width(g.small, *painter.device(), date) + g.mm(2);
            painter.drawLine(QPointF(nameLine, baseline + g.mm(1)),
                             QPointF(dateLeft - g.mm(6), baseline + g.mm(1)));
            painter.drawLine(QPointF(dateLine, baseline + g.mm(1)), QPointF(right, baseline + g.mm(1)));
            // A sheet made for one child carries its name, written on the line.
            if (!Sheet.childName.isEmpty())
                painter.drawText(QPointF(nameLine + g.mm(2), baseline), Sheet.childName);
        }
    }
    painter.setPen(QPen(QColor(120, 120, 120), g.mm(0.3)));
    painter.drawLine(QPointF(left, rule), QPointF(right, rule));
}

void WorksheetLayout::PaintFooter(QPainter &painter, const Geometry &g, int page, int pages) const
{
    painter.setPen(QColor(80, 80, 80));
    painter.setFont(g.footer);
    const QString text = QStringLiteral("Seite %1 von %2").arg(page).arg(pages);
    const qreal x = (g.paperWidth - width(g.footer, *painter.device(), text)) / 2;
    painter.drawText(QPointF(x, g.paperHeight - g.mm(kMarginBottom)), text);
}

void WorksheetLayout::PaintItem(QPainter &painter, const Geometry &g, int index, const Placement &place,
                                bool key) const
{
    const WorksheetItem &item = Sheet.items[std::size_t(index)];
    QPaintDevice &device = *painter.device();
    const qreal left = g.columnLeft[place.column];
    const qreal top = g.contentTop + place.row * g.pitch;
    const qreal ascent = QFontMetricsF(g.exercise, &device).ascent();
    const qreal firstBaseline = top + ascent;
    const qreal baseline = item.shape == WorksheetItem::Shape::TwoLines
                               ? firstBaseline + QFontMetricsF(g.exercise, &device).height() * kSecondLine
                               : firstBaseline;

    painter.setPen(QColor(90, 90, 90));
    painter.setFont(g.number);
    const QString number = QStringLiteral("%1.").arg(index + 1);
    painter.drawText(QPointF(left + g.textLeft - g.mm(2) - width(g.number, device, number), firstBaseline),
                     number);

    painter.setPen(Qt::black);
    painter.setFont(g.exercise);
    const QString question = SheetTypography::Typeset(item.question);
    const qreal questionWidth = width(g.exercise, device, question);
    const qreal slotLeft = left + g.questionRight + g.mm(kGap);

    switch (item.shape) {
    case WorksheetItem::Shape::TwoLines:
        painter.drawText(QPointF(left + g.textLeft, firstBaseline), SheetTypography::Typeset(item.firstLine));
        painter.drawText(QPointF(left + g.textLeft, baseline), question);
        break;
    case WorksheetItem::Shape::Line:
    case WorksheetItem::Shape::Comparison:
        // Right-aligned, so that the "=" signs and the slots of a column stand under each other.
        painter.drawText(QPointF(left + g.questionRight - questionWidth, baseline), question);
        break;
    }

    if (item.shape == WorksheetItem::Shape::Comparison) {
        if (key) {
            painter.setFont(g.solution);
            const qreal w = width(g.solution, device, item.solution);
            painter.drawText(QPointF(slotLeft + (g.slotWidth - w) / 2, baseline), item.solution);
        } else {
            painter.setFont(g.slot);
            const QFontMetricsF slotMetrics(g.slot, &device);
            const QRectF circle = slotMetrics.tightBoundingRect(Slot);
            // The circle centred on the height of the digits beside it.
            const qreal digitsMiddle = baseline - QFontMetricsF(g.exercise, &device).capHeight() / 2;
            const qreal w = slotMetrics.horizontalAdvance(Slot);
            painter.setPen(QColor(60, 60, 60));
            painter.drawText(QPointF(slotLeft + (g.slotWidth - w) / 2, digitsMiddle - circle.center().y()),
                             Slot);
        }
        painter.setPen(Qt::black);
        painter.setFont(g.exercise);
        painter.drawText(QPointF(slotLeft + g.slotWidth + g.mm(kGap), baseline),
                         SheetTypography::Typeset(item.right));
        return;
    }

    const qreal spaceLeft = item.shape == WorksheetItem::Shape::TwoLines
                                ? left + g.textLeft + questionWidth + g.mm(kGap)
                                : slotLeft;
    if (key) {
        painter.setFont(g.solution);
        painter.drawText(QPointF(spaceLeft + g.mm(1.5), baseline), item.solution);
    } else {
        painter.setPen(QPen(QColor(110, 110, 110), g.mm(0.3)));
        painter.drawLine(QPointF(spaceLeft, baseline + g.mm(1.2)),
                         QPointF(spaceLeft + g.mm(kWritingSpace), baseline + g.mm(1.2)));
    }
}

bool WorksheetLayout::Paint(QPagedPaintDevice &device) const
{
    const Geometry geometry = Measure(device);
    const std::vector<Placement> places = Place(geometry);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const int sets = Sheet.answerKey ? 2 : 1;
    const int pages = geometry.pages * sets;
    int printed = 0;
    for (int set = 0; set < sets; ++set) {
        const bool key = set == 1;
        for (int page = 0; page < geometry.pages; ++page) {
            if (printed > 0 && !device.newPage()) {
                painter.end();
                return false;
            }
            PaintHeader(painter, geometry, key);
            for (std::size_t i = 0; i < places.size(); ++i) {
                if (places[i].page == page)
                    PaintItem(painter, geometry, int(i), places[i], key);
            }
            PaintFooter(painter, geometry, ++printed, pages);
        }
    }
    return painter.end();
}
