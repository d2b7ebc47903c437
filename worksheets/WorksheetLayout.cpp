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
// The empty circle U+25CB, drawn as a character in SlotFont.
const QString Slot = QString(QChar(0x25CB));

// Sizes are in pixels, not points, so that millimetres converted by Geometry::Mm hold at any
// resolution. QFont accepts only sizes above 0, hence the floor of 1.
QFont sized(const QString &family, qreal pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// Measured for the device that is painted on, since the same font can have other advances on the
// screen.
qreal width(const QFont &font, QPaintDevice &device, const QString &text)
{
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

} // namespace

// The fonts and measures of one sheet, with lengths in device pixels. Measure fills it once; Place
// and the painting methods only read it, which keeps the exercise pages and the key alike.
struct WorksheetLayout::Geometry
{
    qreal Unit = 1; // device pixels per millimetre
    qreal PaperWidth = 0;
    qreal PaperHeight = 0;
    QFont Title, Small, Footer, Number, Exercise, Solution, SlotFont;
    qreal ColumnLeft[2] = {0, 0};
    qreal ContentTop = 0;
    qreal ContentBottom = 0;
    qreal Pitch = 0;         // height of one row
    int Rows = 0;            // rows a column of a full page holds
    int Pages = 1;           // exercise pages, without the key
    qreal TextLeft = 0;      // from the column's left edge
    qreal QuestionRight = 0; // from the column's left edge: the questions end here, "=" under "="
    qreal SlotWidth = 0;

    qreal Mm(qreal millimetres) const { return millimetres * Unit; }
};

WorksheetLayout::WorksheetLayout(const Worksheet &sheet) : Sheet(sheet) {}

// Zero margins put the painter's origin at the corner of the paper. The positions in this class
// already contain kMarginSide and kMarginTop, so page margins would shift everything a second
// time.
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
    // An inch has 25.4 mm: at 300 dpi a millimetre is about 11.8 pixels and a row of 15 mm about
    // 177. The vertical resolution serves for widths too, so it has to equal the horizontal one.
    g.Unit = device.logicalDpiY() / 25.4;
    const QRectF paper = device.pageLayout().fullRect(QPageLayout::Millimeter);
    g.PaperWidth = g.Mm(paper.width());
    g.PaperHeight = g.Mm(paper.height());
    const QString family = PrintedFamily(Sheet.FontFamily);
    g.Title = sized(family, g.Mm(kTitleSize), true);
    g.Small = sized(family, g.Mm(kSmallSize));
    g.Footer = sized(family, g.Mm(kFooterSize));
    g.Number = g.Small;

    // On A4 each column is (210 - 36 - 6) / 2 = 84 mm wide, and the second starts 108 mm from the
    // paper's left edge.
    const qreal columnWidth = (g.PaperWidth - 2 * g.Mm(kMarginSide) - g.Mm(kGutter)) / 2;
    g.ColumnLeft[0] = g.Mm(kMarginSide);
    g.ColumnLeft[1] = g.Mm(kMarginSide) + columnWidth + g.Mm(kGutter);
    g.TextLeft = g.Mm(kNumberBox);

    // The exercise font as large as the widest exercise allows within its column.
    qreal scale = 1;
    qreal widestQuestion = 0;
    qreal widestRight = 0;
    // Each pass measures all texts again in a font 8 % smaller, until the widest exercise fits or
    // the scale reaches kSmallestFont. From 1 that takes at most ten passes. At the smallest scale
    // the loop ends even if a text is still too wide.
    for (;;) {
        g.Exercise = sized(family, g.Mm(kExerciseSize) * scale);
        g.Solution = sized(family, g.Mm(kExerciseSize) * scale, true);
        g.SlotFont = sized(family, g.Mm(kExerciseSize) * scale * kSlotScale);
        // As wide as the circle or the bold ">", whichever is wider, so the key can put its sign
        // in the same slot without moving the right side.
        g.SlotWidth =
            std::max(width(g.SlotFont, device, Slot), width(g.Solution, device, QStringLiteral(">")));
        // Reset on each pass: widths kept from the larger font would hide that the smaller one
        // fits.
        widestQuestion = widestRight = 0;
        qreal widestFirst = 0;
        for (const WorksheetItem &item : Sheet.Items) {
            widestQuestion =
                std::max(widestQuestion, width(g.Exercise, device, SheetTypography::Typeset(item.Question)));
            widestRight =
                std::max(widestRight, width(g.Exercise, device, SheetTypography::Typeset(item.Right)));
            widestFirst =
                std::max(widestFirst, width(g.Exercise, device, SheetTypography::Typeset(item.FirstLine)));
        }
        // The room needed right of the question: 28.5 mm for gap and writing space, or gap, slot,
        // gap and right side for a comparison. On A4 the first case leaves 84 - 11 - 28.5 = 44.5
        // mm for the question.
        const qreal after =
            Sheet.Items.empty() || Sheet.Items.front().Form != WorksheetItem::Shape::Comparison
                ? g.Mm(kGap + kWritingSpace)
                : 2 * g.Mm(kGap) + g.SlotWidth + widestRight;
        // Nothing is written after a first line, so it is compared alone with the question and
        // what follows it.
        const qreal needed = g.TextLeft + std::max(widestFirst, widestQuestion + after);
        if (needed <= columnWidth || scale <= kSmallestFont)
            break;
        scale = std::max(kSmallestFont, scale * 0.92);
    }
    g.QuestionRight = g.TextLeft + widestQuestion;

    const qreal titleBaseline = g.Mm(kMarginTop + kTitleSize);
    // PaintHeader works out the same rule with the same 13 and 4 mm. Change both together, or the
    // exercises no longer start 6 mm below the line drawn.
    const qreal rule = titleBaseline + g.Mm(Sheet.NameAndDateLine ? 13 : 4);
    g.ContentTop = rule + g.Mm(6);
    g.ContentBottom = g.PaperHeight - g.Mm(kMarginBottom + kFooterSize + 6);

    const bool twoLines = !Sheet.Items.empty() && Sheet.Items.front().Form == WorksheetItem::Shape::TwoLines;
    // The rows shrink with the font only down to 0.8, so a one-line exercise keeps at least 12 mm
    // for handwriting.
    const qreal smallestPitch = g.Mm(twoLines ? kTwoLinePitch : kLinePitch) * std::max(scale, 0.8);
    const qreal available = g.ContentBottom - g.ContentTop;
    // On A4 with a name line the content runs from 40 to 275.5 mm; 235.5 / 15 gives 15 rows, or 30
    // exercises a page. At least one row is kept because the page count here and in Place divides
    // by it.
    g.Rows = std::max(1, int(available / smallestPitch));
    const int count = int(Sheet.Items.size());
    // Rounds up: with 15 rows, 30 exercises give 59 / 30 = 1 page and 31 give 60 / 30 = 2. An
    // empty sheet still gets one page.
    g.Pages = std::max(1, (count + 2 * g.Rows - 1) / (2 * g.Rows));
    g.Pitch = smallestPitch;
    // A single page spreads its rows over the free height. Ten exercises use 5 rows, which could
    // be 47.1 mm high but stop at 22.5; 30 exercises use 15 rows of 15.7 mm. The test for count
    // keeps rowsUsed above 0.
    if (g.Pages == 1 && count > 0) {
        const int rowsUsed = (count + 1) / 2;
        g.Pitch = std::min(smallestPitch * kMaxStretch, available / rowsUsed);
    }
    return g;
}

std::vector<WorksheetLayout::Placement> WorksheetLayout::Place(const Geometry &geometry) const
{
    // Down the left column, then down the right one; the last page shares its exercises evenly.
    std::vector<Placement> places;
    // The place at position i belongs to item i, and Paint relies on that.
    const int count = int(Sheet.Items.size());
    const int perPage = 2 * geometry.Rows;
    for (int index = 0; index < count; ++index) {
        const int page = index / perPage;
        const int onPage = std::min(perPage, count - page * perPage);
        // Rounded up, so an odd exercise goes to the left column. With 15 rows and 35 exercises
        // the second page holds 5 in 3 rows: index 33 has k = 3 and lands at the top of the right
        // column.
        const int rowsOnPage = (onPage + 1) / 2;
        const int k = index - page * perPage;
        places.push_back({page, k / rowsOnPage, k % rowsOnPage});
    }
    return places;
}

void WorksheetLayout::PaintHeader(QPainter &painter, const Geometry &g, bool key) const
{
    painter.setPen(Qt::black);
    painter.setFont(g.Title);
    const QString title = key ? (Sheet.Title.isEmpty() ? QStringLiteral("Lösungen")
                                                       : QStringLiteral("Lösungen: %1").arg(Sheet.Title))
                              : Sheet.Title;
    const qreal left = g.Mm(kMarginSide);
    const qreal right = g.PaperWidth - g.Mm(kMarginSide);
    const qreal titleBaseline = g.Mm(kMarginTop + kTitleSize);
    painter.drawText(QPointF(left, titleBaseline), title);

    qreal rule = titleBaseline + g.Mm(4);
    if (Sheet.NameAndDateLine) {
        // The key keeps this height but leaves it blank, so its exercises stand exactly where they
        // stand on the sheet to be filled in.
        rule = titleBaseline + g.Mm(13);
        if (!key) {
            // Lines to write on, each after its label.
            const qreal baseline = titleBaseline + g.Mm(10);
            painter.setFont(g.Small);
            const QString name = QStringLiteral("Name:");
            const QString date = QStringLiteral("Datum:");
            // The date starts at 64 % of the width between the margins, about 129 mm from the left
            // edge on A4; the name's line ends 6 mm before it.
            const qreal dateLeft = left + (right - left) * 0.64;
            painter.drawText(QPointF(left, baseline), name);
            painter.drawText(QPointF(dateLeft, baseline), date);
            painter.setPen(QPen(Qt::black, g.Mm(0.25)));
            const qreal nameLine = left + width(g.Small, *painter.device(), name) + g.Mm(2);
            const qreal dateLine = dateLeft + width(g.Small, *painter.device(), date) + g.Mm(2);
            painter.drawLine(QPointF(nameLine, baseline + g.Mm(1)),
                             QPointF(dateLeft - g.Mm(6), baseline + g.Mm(1)));
            painter.drawLine(QPointF(dateLine, baseline + g.Mm(1)), QPointF(right, baseline + g.Mm(1)));
            // A sheet made for one child carries its name, written on the line.
            if (!Sheet.ChildName.isEmpty())
                painter.drawText(QPointF(nameLine + g.Mm(2), baseline), Sheet.ChildName);
        }
    }
    painter.setPen(QPen(QColor(120, 120, 120), g.Mm(0.3)));
    painter.drawLine(QPointF(left, rule), QPointF(right, rule));
}

// The page counts from 1, and pages includes those of the key.
void WorksheetLayout::PaintFooter(QPainter &painter, const Geometry &g, int page, int pages) const
{
    painter.setPen(QColor(80, 80, 80));
    painter.setFont(g.Footer);
    const QString text = QStringLiteral("Seite %1 von %2").arg(page).arg(pages);
    const qreal x = (g.PaperWidth - width(g.Footer, *painter.device(), text)) / 2;
    painter.drawText(QPointF(x, g.PaperHeight - g.Mm(kMarginBottom)), text);
}

// Draws the number, the question and then either the room to write in or, for the key, the
// solution in that same room. Columns and rows come from Measure and Place; no painter state is
// expected from the caller beyond an active painter.
void WorksheetLayout::PaintItem(QPainter &painter, const Geometry &g, int index, const Placement &place,
                                bool key) const
{
    const WorksheetItem &item = Sheet.Items[std::size_t(index)];
    QPaintDevice &device = *painter.device();
    const qreal left = g.ColumnLeft[place.Column];
    const qreal top = g.ContentTop + place.Row * g.Pitch;
    // drawText at a point takes the baseline, so the ascent is added to the row's top to keep the
    // text inside its row.
    const qreal ascent = QFontMetricsF(g.Exercise, &device).ascent();
    const qreal firstBaseline = top + ascent;
    const qreal baseline = item.Form == WorksheetItem::Shape::TwoLines
                               ? firstBaseline + QFontMetricsF(g.Exercise, &device).height() * kSecondLine
                               : firstBaseline;

    painter.setPen(QColor(90, 90, 90));
    painter.setFont(g.Number);
    const QString number = QStringLiteral("%1.").arg(index + 1);
    // Right-aligned to end 2 mm before the text, so "9." and "10." line up at their points.
    painter.drawText(QPointF(left + g.TextLeft - g.Mm(2) - width(g.Number, device, number), firstBaseline),
                     number);

    painter.setPen(Qt::black);
    painter.setFont(g.Exercise);
    const QString question = SheetTypography::Typeset(item.Question);
    const qreal questionWidth = width(g.Exercise, device, question);
    // Counted from the column's common QuestionRight rather than from this question's width, so
    // slots and writing spaces start at one position in all rows.
    const qreal slotLeft = left + g.QuestionRight + g.Mm(kGap);

    switch (item.Form) {
    case WorksheetItem::Shape::TwoLines:
        painter.drawText(QPointF(left + g.TextLeft, firstBaseline), SheetTypography::Typeset(item.FirstLine));
        painter.drawText(QPointF(left + g.TextLeft, baseline), question);
        break;
    case WorksheetItem::Shape::Line:
    case WorksheetItem::Shape::Comparison:
        // Right-aligned, so that the "=" signs and the slots of a column stand under each other.
        painter.drawText(QPointF(left + g.QuestionRight - questionWidth, baseline), question);
        break;
    }

    if (item.Form == WorksheetItem::Shape::Comparison) {
        if (key) {
            painter.setFont(g.Solution);
            const qreal w = width(g.Solution, device, item.Solution);
            painter.drawText(QPointF(slotLeft + (g.SlotWidth - w) / 2, baseline), item.Solution);
        } else {
            painter.setFont(g.SlotFont);
            const QFontMetricsF slotMetrics(g.SlotFont, &device);
            // The rectangle is relative to the baseline, with negative y above it. If the circle's
            // centre is at -20, subtracting it puts the baseline 20 pixels below digitsMiddle and
            // the centre exactly on it.
            const QRectF circle = slotMetrics.tightBoundingRect(Slot);
            // The circle centred on the height of the digits beside it.
            const qreal digitsMiddle = baseline - QFontMetricsF(g.Exercise, &device).capHeight() / 2;
            const qreal w = slotMetrics.horizontalAdvance(Slot);
            painter.setPen(QColor(60, 60, 60));
            painter.drawText(QPointF(slotLeft + (g.SlotWidth - w) / 2, digitsMiddle - circle.center().y()),
                             Slot);
        }
        // The slot was drawn with another font, and on the exercise sheet in grey, so both are set
        // back before the right side.
        painter.setPen(Qt::black);
        painter.setFont(g.Exercise);
        painter.drawText(QPointF(slotLeft + g.SlotWidth + g.Mm(kGap), baseline),
                         SheetTypography::Typeset(item.Right));
        return;
    }

    // A two-line question is left-aligned, so its space follows its own end; a one-line question
    // ends at QuestionRight and can use the common position.
    const qreal spaceLeft = item.Form == WorksheetItem::Shape::TwoLines
                                ? left + g.TextLeft + questionWidth + g.Mm(kGap)
                                : slotLeft;
    if (key) {
        painter.setFont(g.Solution);
        painter.drawText(QPointF(spaceLeft + g.Mm(1.5), baseline), item.Solution);
    } else {
        painter.setPen(QPen(QColor(110, 110, 110), g.Mm(0.3)));
        painter.drawLine(QPointF(spaceLeft, baseline + g.Mm(1.2)),
                         QPointF(spaceLeft + g.Mm(kWritingSpace), baseline + g.Mm(1.2)));
    }
}

// Measures and places everything before painting, then runs through the same pages once for the
// exercises and, with AnswerKey, once more for the solutions. False means that the painter could
// not start or end, or that a page could not be added; earlier pages may have been painted by
// then.
bool WorksheetLayout::Paint(QPagedPaintDevice &device) const
{
    const Geometry geometry = Measure(device);
    const std::vector<Placement> places = Place(geometry);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const int sets = Sheet.AnswerKey ? 2 : 1;
    // The footer counts both sets: with two exercise pages and a key, the first key page is "Seite
    // 3 von 4".
    const int pages = geometry.Pages * sets;
    int printed = 0;
    for (int set = 0; set < sets; ++set) {
        const bool key = set == 1;
        for (int page = 0; page < geometry.Pages; ++page) {
            // A paged device begins with its first page open, so newPage is called only before the
            // later ones; calling it for the first would leave a blank sheet in front.
            if (printed > 0 && !device.newPage()) {
                painter.end();
                return false;
            }
            PaintHeader(painter, geometry, key);
            for (std::size_t i = 0; i < places.size(); ++i) {
                if (places[i].Page == page)
                    PaintItem(painter, geometry, int(i), places[i], key);
            }
            PaintFooter(painter, geometry, ++printed, pages);
        }
    }
    return painter.end();
}
