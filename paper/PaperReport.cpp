// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/PaperReport.h"

#include "platform/core/AtomicFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

struct PaperReport::Block
{
    enum class Kind { Heading, Paragraph, Table, Chart, Page };
    Kind kind = Kind::Paragraph;
    QString text;
    QList<Column> columns;
    QList<QStringList> rows;
    QList<Bar> bars;
    double maximum = 100;
    std::function<QString(double)> tickText;
    PageDrawer draw;
};

namespace {

constexpr double kHeadingPoints = 12;
constexpr double kTitlePoints = 15;
constexpr double kSmallPoints = 8;
constexpr double kCellPadding = 3;
constexpr double kGap = 10;
constexpr int kTicks = 4;
const QColor kRule(0x80, 0x80, 0x80);
const QColor kHeaderFill(0xe4, 0xe8, 0xee);
const QColor kStripe(0xf4, 0xf6, 0xf9);
const QColor kBarColour(0x3b, 0x78, 0xc2);

// Lays the blocks out page by page, in points. The first pass only counts the pages (for "Seite 1 von
// 3"); the second draws.
class Layout
{
public:
    Layout(QPagedPaintDevice &device, QPainter &painter, bool draw, int pageCount, QString title,
           QString date)
        : m_device(device), m_painter(painter), m_draw(draw), m_pageCount(pageCount),
          m_title(std::move(title)), m_date(std::move(date))
    {
        const QSizeF size = device.pageLayout().paintRect(QPageLayout::Point).size();
        m_area = QRectF(QPointF(0, 0), size);
        m_dpi = device.logicalDpiY();
        startPage();
    }

    int Pages() const { return m_page; }
    bool Failed() const { return m_failed; }

    void Heading(const QString &text)
    {
        const QFont heading = font(kHeadingPoints, true);
        const double height = textHeight(heading, text, m_area.width()) + 4;
        // A heading never stands alone at the foot of a page.
        ensure(height + 4 * lineHeight(font(PaperReport::BodyPoints)));
        m_y += kGap / 2;
        text_(heading, QRectF(0, m_y, m_area.width(), height), text);
        m_y += height + 2;
    }

    void Paragraph(const QString &text)
    {
        const QFont body = font(PaperReport::BodyPoints);
        // Long text goes on line by line over pages.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const double height = textHeight(body, line, m_area.width());
            ensure(height);
            text_(body, QRectF(0, m_y, m_area.width(), height), line);
            m_y += height;
        }
        m_y += kGap / 2;
    }

    void Table(const QList<PaperReport::Column> &columns, const QList<QStringList> &rows)
    {
        QStringList headers;
        for (const PaperReport::Column &column : columns)
            headers.append(column.header);
        const QFont bold = font(PaperReport::BodyPoints, true);
        const QFont body = font(PaperReport::BodyPoints);
        const QList<double> widths = columnWidths(columns, headers, rows, bold, body);
        const double headerHeight = rowHeight(bold, widths, headers);
        ensure(headerHeight + lineHeight(body) + 2 * kCellPadding);
        row(bold, columns, widths, headers, headerHeight, kHeaderFill);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const double height = rowHeight(body, widths, rows[i]);
            if (m_y + height > bottom()) {
                newPage();
                row(bold, columns, widths, headers, headerHeight, kHeaderFill);
            }
            row(body, columns, widths, rows[i], height, i % 2 ? kStripe : QColor(Qt::white));
        }
        m_y += kGap;
    }

    void Chart(const QString &title, const QList<PaperReport::Bar> &bars, double maximum,
               const std::function<QString(double)> &tickText)
    {
        const QFont body = font(PaperReport::BodyPoints);
        const QFont small = font(kSmallPoints);
        // Labels take what they need, up to two fifths of the width, and wrap beyond that.
        double labelWidth = 0;
        double valueWidth = 0;
        for (const PaperReport::Bar &bar : bars) {
            labelWidth = std::max(labelWidth, textWidth(body, bar.label));
            valueWidth = std::max(valueWidth, textWidth(body, bar.valueText));
        }
        labelWidth = std::min(labelWidth + 2, m_area.width() * 0.4);
        const double barLeft = labelWidth + 6;
        const double barWidth = std::max(20.0, m_area.width() - barLeft - valueWidth - 8);
        const double scaleHeight = lineHeight(small) + 2;

        Heading(title);
        ensure(scaleHeight + lineHeight(body) + 4);
        const auto scale = [&] {
            for (int tick = 0; tick <= kTicks; ++tick) {
                const double x = barLeft + barWidth * tick / kTicks;
                const QString label = tickText(maximum * tick / kTicks);
                const double width = textWidth(small, label);
                text_(small, QRectF(x - width / 2 - 1, m_y, width + 2, scaleHeight), label,
                      Qt::AlignHCenter | Qt::AlignTop);
            }
            m_y += scaleHeight;
        };
        scale();
        double segmentTop = m_y;
        const auto grid = [&](double segmentBottom) {
            if (!m_draw)
                return;
            m_painter.setPen(QPen(kRule, 0.3, Qt::DotLine));
            for (int tick = 0; tick <= kTicks; ++tick) {
                const double x = barLeft + barWidth * tick / kTicks;
                m_painter.drawLine(QPointF(x, segmentTop), QPointF(x, segmentBottom));
            }
        };
        for (const PaperReport::Bar &bar : bars) {
            const double height = std::max(textHeight(body, bar.label, labelWidth), lineHeight(body)) + 3;
            if (m_y + height > bottom()) {
                grid(m_y);
                newPage();
                scale();
                segmentTop = m_y;
            }
            text_(body, QRectF(0, m_y, labelWidth, height), bar.label, Qt::AlignRight | Qt::AlignVCenter);
            const double share = maximum > 0 ? std::clamp(bar.value / maximum, 0.0, 1.0) : 0;
            const double barHeight = std::min(height - 3, lineHeight(body));
            const QRectF rect(barLeft, m_y + (height - barHeight) / 2, barWidth * share, barHeight);
            if (m_draw)
                m_painter.fillRect(rect, kBarColour);
            text_(body, QRectF(rect.right() + 3, m_y, valueWidth + 4, height), bar.valueText,
                  Qt::AlignLeft | Qt::AlignVCenter);
            m_y += height;
        }
        grid(m_y);
        m_y += kGap;
    }

    void Page(const QString &heading, const PaperReport::PageDrawer &draw)
    {
        if (m_y > m_top)
            newPage();
        if (!heading.isEmpty())
            Heading(heading);
        if (m_draw) {
            m_painter.save();
            draw(m_painter, QRectF(0, m_y, m_area.width(), bottom() - m_y));
            m_painter.restore();
        }
        // What follows starts on a page of its own.
        m_y = bottom() + 1;
    }

private:
    QFont font(double points, bool bold = false) const
    {
        // The painter's unit is a point, while the device turns a font's points into its own pixels.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(points * 72.0 / m_dpi);
        font.setBold(bold);
        return font;
    }
    double lineHeight(const QFont &font) const { return QFontMetricsF(font, &m_device).height(); }
    // The columns share the width by their weights, but none is narrower than its longest word, which
    // could not wrap and would be cut.
    QList<double> columnWidths(const QList<PaperReport::Column> &columns, const QStringList &headers,
                               const QList<QStringList> &rows, const QFont &bold, const QFont &body) const
    {
        const QFontMetricsF boldMetrics(bold, &m_device), bodyMetrics(body, &m_device);
        QList<double> least(columns.size(), 0);
        const auto widen = [&least](qsizetype column, const QString &text, const QFontMetricsF &metrics) {
            for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                least[column] =
                    std::max(least[column], metrics.horizontalAdvance(word) + 2 * kCellPadding + 1);
        };
        for (qsizetype i = 0; i < columns.size(); ++i)
            widen(i, headers[i], boldMetrics);
        for (const QStringList &row : rows) {
            for (qsizetype i = 0; i < columns.size() && i < row.size(); ++i)
                widen(i, row[i], bodyMetrics);
        }
        double weights = 0, needed = 0;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            weights += columns[i].weight;
            needed += least[i];
        }
        QList<double> widths;
        if (needed >= m_area.width()) {
            for (const double width : least)
                widths.append(width * m_area.width() / needed);
            return widths;
        }
        // Each column its longest word, and what is left by the weights.
        for (qsizetype i = 0; i < columns.size(); ++i)
            widths.append(least[i] + (m_area.width() - needed) * columns[i].weight / weights);
        return widths;
    }
    double textWidth(const QFont &font, const QString &text) const
    {
        return QFontMetricsF(font, &m_device).horizontalAdvance(text);
    }
    double textHeight(const QFont &font, const QString &text, double width) const
    {
        const QRectF bounds =
            QFontMetricsF(font, &m_device).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
        return std::max(bounds.height(), lineHeight(font));
    }
    double rowHeight(const QFont &font, const QList<double> &widths, const QStringList &cells) const
    {
        double height = lineHeight(font);
        for (qsizetype i = 0; i < widths.size() && i < cells.size(); ++i)
            height = std::max(height, textHeight(font, cells[i], widths[i] - 2 * kCellPadding));
        return height + 2 * kCellPadding;
    }
    void row(const QFont &font, const QList<PaperReport::Column> &columns, const QList<double> &widths,
             const QStringList &cells, double height, const QColor &fill)
    {
        if (m_draw)
            m_painter.fillRect(QRectF(0, m_y, m_area.width(), height), fill);
        double x = 0;
        for (qsizetype i = 0; i < widths.size(); ++i) {
            const QRectF cell(x + kCellPadding, m_y + kCellPadding, widths[i] - 2 * kCellPadding,
                              height - 2 * kCellPadding);
            text_(font, cell, i < cells.size() ? cells[i] : QString(),
                  (columns[i].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
            x += widths[i];
        }
        if (m_draw) {
            m_painter.setPen(QPen(kRule, 0.3));
            m_painter.drawLine(QPointF(0, m_y + height), QPointF(m_area.width(), m_y + height));
        }
        m_y += height;
    }
    void text_(const QFont &font, const QRectF &rect, const QString &text,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
    {
        if (!m_draw || text.isEmpty())
            return;
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(rect, int(align) | Qt::TextWordWrap, text);
    }
    double bottom() const { return m_area.height() - lineHeight(font(kSmallPoints)) - 4; }
    void ensure(double height)
    {
        if (m_y + height > bottom() && m_y > m_top)
            newPage();
    }
    void newPage()
    {
        if (m_draw && !m_device.newPage())
            m_failed = true;
        startPage();
    }
    void startPage()
    {
        ++m_page;
        // Header: the title (wrapped, never cut) on the left, the date on the right, a rule below.
        const QFont small = font(kSmallPoints);
        const QFont body = font(PaperReport::BodyPoints);
        const QFont title = font(kTitlePoints, true);
        const double dateWidth = textWidth(body, m_date) + 4;
        const double titleWidth = m_area.width() - dateWidth - kGap;
        const double height = std::max(textHeight(title, m_title, titleWidth), lineHeight(body));
        text_(title, QRectF(0, 0, titleWidth, height), m_title);
        text_(body, QRectF(m_area.width() - dateWidth, 0, dateWidth, height), m_date,
              Qt::AlignRight | Qt::AlignBottom);
        if (m_draw) {
            m_painter.setPen(QPen(kRule, 0.6));
            m_painter.drawLine(QPointF(0, height + 3), QPointF(m_area.width(), height + 3));
        }
        const QString footer =
            QStringLiteral("Seite %1 von %2").arg(m_page).arg(std::max(m_pageCount, m_page));
        text_(small, QRectF(0, m_area.height() - lineHeight(small), m_area.width(), lineHeight(small)),
              footer, Qt::AlignHCenter | Qt::AlignBottom);
        m_top = height + 3 + kGap;
        m_y = m_top;
    }

    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    bool m_draw;
    int m_pageCount;
    QString m_title;
    QString m_date;
    QRectF m_area;
    double m_dpi = 72;
    double m_top = 0;
    double m_y = 0;
    int m_page = 0;
    bool m_failed = false;
};

} // namespace

PaperReport::PaperReport(QString title, QString date) : m_title(std::move(title)), m_date(std::move(date)) {}
PaperReport::~PaperReport() = default;
PaperReport::PaperReport(PaperReport &&) noexcept = default;
PaperReport &PaperReport::operator=(PaperReport &&) noexcept = default;

void PaperReport::AddHeading(const QString &text)
{
    auto block = std::make_shared<Block>();
    block->kind = Block::Kind::Heading;
    block->text = text;
    m_blocks.append(block);
}

void PaperReport::AddParagraph(const QString &text)
{
    auto block = std::make_shared<Block>();
    block->kind = Block::Kind::Paragraph;
    block->text = text;
    m_blocks.append(block);
}

void PaperReport::AddTable(const QList<Column> &columns, const QList<QStringList> &rows)
{
    auto block = std::make_shared<Block>();
    block->kind = Block::Kind::Table;
    block->columns = columns;
    block->rows = rows;
    m_blocks.append(block);
}

void PaperReport::AddBarChart(const QString &title, const QList<Bar> &bars, double maximum,
                              const std::function<QString(double)> &tickText)
{
    auto block = std::make_shared<Block>();
    block->kind = Block::Kind::Chart;
    block->text = title;
    block->bars = bars;
    block->maximum = maximum;
    block->tickText = tickText;
    m_blocks.append(block);
}

void PaperReport::AddPage(const QString &heading, PageDrawer draw)
{
    auto block = std::make_shared<Block>();
    block->kind = Block::Kind::Page;
    block->text = heading;
    block->draw = std::move(draw);
    m_blocks.append(block);
}

bool PaperReport::Print(QPagedPaintDevice &device) const
{
    if (!device.setPageMargins(
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter))
        (void)device.setPageMargins(device.pageLayout().minimumMargins(), device.pageLayout().units());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // One unit of the painter is one point, whatever the device's resolution.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    const auto run = [&](bool draw, int pageCount) {
        Layout layout(device, painter, draw, pageCount, m_title, m_date);
        for (const std::shared_ptr<Block> &block : m_blocks) {
            switch (block->kind) {
            case Block::Kind::Heading:
                layout.Heading(block->text);
                break;
            case Block::Kind::Paragraph:
                layout.Paragraph(block->text);
                break;
            case Block::Kind::Table:
                layout.Table(block->columns, block->rows);
                break;
            case Block::Kind::Chart:
                layout.Chart(block->text, block->bars, block->maximum, block->tickText);
                break;
            case Block::Kind::Page:
                layout.Page(block->text, block->draw);
                break;
            }
        }
        return std::pair(layout.Pages(), !layout.Failed());
    };
    const int pages = run(false, 0).first;
    const bool drawn = run(true, pages).second;
    return painter.end() && drawn;
}

win::WriteFailure PaperReport::SavePdf(const QString &path) const
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 ist keine gewöhnliche Datei; es wurde nichts geschrieben.").arg(path);
    // Whole or not at all, as a half-written PDF cannot be opened.
    QByteArray bytes;
    bool printed = false;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(m_title);
        writer.setCreator(QStringLiteral("Pimo"));
        printed = Print(writer);
    }
    if (!printed)
        return QStringLiteral("Die Datei %1 konnte nicht erstellt werden.").arg(path);
    if (const win::WriteFailure reason = win::WriteNamedFile(path, bytes))
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(path, *reason);
    return std::nullopt;
}
