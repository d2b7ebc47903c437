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

// Collects the blocks of a report and lays them out on a paged device or into a PDF. The Add
// methods only store a Block, filling the fields its kind needs; nothing is measured before
// Print(). Print() sends the blocks through Layout twice, first to count the pages, then to draw
// with that count in the footers. Both passes must break pages at the same places, so whatever
// moves Y must not depend on Drawing. SavePdf() prints into memory and writes the file only when
// that succeeded.
struct PaperReport::Block
{
    enum class Kind { Heading, Paragraph, Table, Chart, Page };
    Kind BlockKind = Kind::Paragraph;
    QString Text;
    QList<Column> Columns;
    QList<QStringList> Rows;
    QList<Bar> Bars;
    double Maximum = 100;
    std::function<QString(double)> TickText;
    PageDrawer Draw;
};

namespace {

constexpr double kHeadingPoints = 12;
constexpr double kTitlePoints = 15;
constexpr double kSmallPoints = 8;
constexpr double kCellPadding = 3;
constexpr double kGap = 10;
// The number of steps, not of marks: 4 steps give five marks, at 0, 25, 50, 75 and 100 for a
// maximum of 100.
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
    // Starts the first page at once, so a report without blocks still has one page with header and
    // footer. device and painter are held by reference and must outlive the layout.
    Layout(QPagedPaintDevice &device, QPainter &painter, bool draw, int pageCount, QString title,
           QString date)
        : Device(device), Painter(painter), Drawing(draw), PageCount(pageCount),
          ReportTitle(std::move(title)), Date(std::move(date))
    {
        // Only the size is used, as the painter's origin already lies inside the margins.
        const QSizeF size = device.pageLayout().paintRect(QPageLayout::Point).size();
        Area = QRectF(QPointF(0, 0), size);
        // Must be set before StartPage(), which measures text with fonts that Font() scales by it.
        Dpi = device.logicalDpiY();
        StartPage();
    }

    int Pages() const { return PageNumber; }
    bool Failed() const { return DeviceFailed; }

    // Asks for room for the heading and four lines of body text. The gaps above and below the
    // heading are not counted separately; the four lines leave room for them.
    void Heading(const QString &text)
    {
        const QFont heading = Font(kHeadingPoints, true);
        const double height = TextHeight(heading, text, Area.width()) + 4;
        // A heading never stands alone at the foot of a page.
        Ensure(height + 4 * LineHeight(Font(PaperReport::BodyPoints)));
        Y += kGap / 2;
        PutText(heading, QRectF(0, Y, Area.width(), height), text);
        Y += height + 2;
    }

    void Paragraph(const QString &text)
    {
        const QFont body = Font(PaperReport::BodyPoints);
        // Long text goes on line by line over pages.
        const QStringList lines = text.split(QLatin1Char('\n'));
        // A page can break only between the lines of the text itself; one that wraps is measured
        // and placed as a whole. An empty line still takes one line's height, because TextHeight()
        // never returns less.
        for (const QString &line : lines) {
            const double height = TextHeight(body, line, Area.width());
            Ensure(height);
            PutText(body, QRectF(0, Y, Area.width(), height), line);
            Y += height;
        }
        Y += kGap / 2;
    }

    void Table(const QList<PaperReport::Column> &columns, const QList<QStringList> &rows)
    {
        QStringList headers;
        for (const PaperReport::Column &column : columns)
            headers.append(column.Header);
        const QFont bold = Font(PaperReport::BodyPoints, true);
        const QFont body = Font(PaperReport::BodyPoints);
        const QList<double> widths = ColumnWidths(columns, headers, rows, bold, body);
        const double headerHeight = RowHeight(bold, widths, headers);
        // Room for the header and a row of one line, so that a table does not begin with its
        // header at the very foot of a page.
        Ensure(headerHeight + LineHeight(body) + 2 * kCellPadding);
        Row(bold, columns, widths, headers, headerHeight, kHeaderFill);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const double height = RowHeight(body, widths, rows[i]);
            // Ensure() would not do here, because the header has to be repeated after the break. A
            // row is never split: it moves to the next page whole.
            if (Y + height > Bottom()) {
                NewPage();
                Row(bold, columns, widths, headers, headerHeight, kHeaderFill);
            }
            // The stripe follows the row's index in the table, so the alternation carries on
            // across a page break.
            Row(body, columns, widths, rows[i], height, i % 2 ? kStripe : QColor(Qt::white));
        }
        Y += kGap;
    }

    void Chart(const QString &title, const QList<PaperReport::Bar> &bars, double maximum,
               const std::function<QString(double)> &tickText)
    {
        const QFont body = Font(PaperReport::BodyPoints);
        const QFont small = Font(kSmallPoints);
        // Labels take what they need, up to two fifths of the width, and wrap beyond that.
        double labelWidth = 0;
        double valueWidth = 0;
        for (const PaperReport::Bar &bar : bars) {
            labelWidth = std::max(labelWidth, TextWidth(body, bar.Label));
            valueWidth = std::max(valueWidth, TextWidth(body, bar.ValueText));
        }
        // In an area 500 wide with a longest label of 260 and values of 30, the labels get
        // min(262, 200) = 200, the bars start at 206 and may be 500 - 206 - 30 - 8 = 256 long.
        labelWidth = std::min(labelWidth + 2, Area.width() * 0.4);
        const double barLeft = labelWidth + 6;
        // The 8 covers the gap of 3 before the value and the 4 added to its rectangle. The minimum
        // of 20 keeps the width positive when the texts take up nearly everything.
        const double barWidth = std::max(20.0, Area.width() - barLeft - valueWidth - 8);
        const double scaleHeight = LineHeight(small) + 2;

        Heading(title);
        // Keeps the scale on the same page as the first bar, if that bar's label takes one line.
        Ensure(scaleHeight + LineHeight(body) + 4);
        // Writes the tick labels at Y, each centred on its mark, and moves Y below them. It is
        // called again after each page break, so that every part of the chart has its own scale.
        const auto scale = [&] {
            for (int tick = 0; tick <= kTicks; ++tick) {
                const double x = barLeft + barWidth * tick / kTicks;
                // Called in the counting pass too, so tickText must hold a function even though
                // nothing is drawn then.
                const QString label = tickText(maximum * tick / kTicks);
                const double width = TextWidth(small, label);
                PutText(small, QRectF(x - width / 2 - 1, Y, width + 2, scaleHeight), label,
                        Qt::AlignHCenter | Qt::AlignTop);
            }
            Y += scaleHeight;
        };
        scale();
        // Where the grid lines begin on the current page; set again after each break.
        double segmentTop = Y;
        // The lines can be drawn only when the lower end of this page's part is known, so they
        // come after its bars and lie over them.
        const auto grid = [&](double segmentBottom) {
            if (!Drawing)
                return;
            Painter.setPen(QPen(kRule, 0.3, Qt::DotLine));
            for (int tick = 0; tick <= kTicks; ++tick) {
                const double x = barLeft + barWidth * tick / kTicks;
                Painter.drawLine(QPointF(x, segmentTop), QPointF(x, segmentBottom));
            }
        };
        for (const PaperReport::Bar &bar : bars) {
            const double height = std::max(TextHeight(body, bar.Label, labelWidth), LineHeight(body)) + 3;
            if (Y + height > Bottom()) {
                // Has to come before NewPage(), as afterwards the painter is on the next page and
                // the finished part can no longer be reached.
                grid(Y);
                NewPage();
                scale();
                segmentTop = Y;
            }
            PutText(body, QRectF(0, Y, labelWidth, height), bar.Label, Qt::AlignRight | Qt::AlignVCenter);
            // Values outside the scale are cut to it: 120 of 100 fills the whole width, -5 gives a
            // bar of no length. A maximum of 0 gives empty bars instead of a division by zero.
            const double share = maximum > 0 ? std::clamp(bar.Value / maximum, 0.0, 1.0) : 0;
            // The bar stays one line high and is centred beside a label that wraps over several.
            const double barHeight = std::min(height - 3, LineHeight(body));
            const QRectF rect(barLeft, Y + (height - barHeight) / 2, barWidth * share, barHeight);
            if (Drawing)
                Painter.fillRect(rect, kBarColour);
            PutText(body, QRectF(rect.right() + 3, Y, valueWidth + 4, height), bar.ValueText,
                    Qt::AlignLeft | Qt::AlignVCenter);
            Y += height;
        }
        grid(Y);
        Y += kGap;
    }

    // Takes the rest of a page for the caller's drawing. Y is left below Bottom(), so the next
    // block breaks the page itself; when none follows, no blank page is added at the end.
    void Page(const QString &heading, const PaperReport::PageDrawer &draw)
    {
        // A page on which nothing has been placed yet is used as it is.
        if (Y > Top)
            NewPage();
        if (!heading.isEmpty())
            Heading(heading);
        // The counting pass can leave out the drawing, because the area is the rest of the page
        // whatever is drawn. Saving the painter keeps the caller's pen, clip or transform away
        // from the blocks that follow.
        if (Drawing) {
            Painter.save();
            draw(Painter, QRectF(0, Y, Area.width(), Bottom() - Y));
            Painter.restore();
        }
        // What follows starts on a page of its own.
        Y = Bottom() + 1;
    }

private:
    QFont Font(double points, bool bold = false) const
    {
        // The painter's unit is a point, while the device turns a font's points into its own pixels.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        // At 300 dpi, 9.5 points become 2.28, which the device turns into 9.5 pixels; the
        // painter's scale of 300 / 72 then enlarges them to real 9.5 points on paper.
        font.setPointSizeF(points * 72.0 / Dpi);
        font.setBold(bold);
        return font;
    }
    // Measured against the device: with the fonts from Font(), its pixels equal the painter's
    // points, so the result can be added to Y directly.
    double LineHeight(const QFont &font) const { return QFontMetricsF(font, &Device).height(); }
    // The columns share the width by their weights, but none is narrower than its longest word, which
    // could not wrap and would be cut.
    QList<double> ColumnWidths(const QList<PaperReport::Column> &columns, const QStringList &headers,
                               const QList<QStringList> &rows, const QFont &bold, const QFont &body) const
    {
        const QFontMetricsF boldMetrics(bold, &Device), bodyMetrics(body, &Device);
        QList<double> least(columns.size(), 0);
        // Raises a column's least width to its longest word plus the padding that Row() takes off
        // again.
        const auto widen = [&least](qsizetype column, const QString &text, const QFontMetricsF &metrics) {
            for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                least[column] =
                    std::max(least[column], metrics.horizontalAdvance(word) + 2 * kCellPadding + 1);
        };
        for (qsizetype i = 0; i < columns.size(); ++i)
            widen(i, headers[i], boldMetrics);
        for (const QStringList &row : rows) {
            // A row may have fewer cells than there are columns; cells beyond the last column are
            // ignored.
            for (qsizetype i = 0; i < columns.size() && i < row.size(); ++i)
                widen(i, row[i], bodyMetrics);
        }
        // For an area 500 wide, least widths of 60 and 140 and weights of 1 and 2, the 300 left
        // over are split into 100 and 200, giving columns of 160 and 340.
        double weights = 0, needed = 0;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            weights += columns[i].Weight;
            needed += least[i];
        }
        QList<double> widths;
        // When the longest words alone fill the width, the weights no longer count and all columns
        // shrink in proportion: 300 and 300 in an area of 500 become 250 each.
        if (needed >= Area.width()) {
            for (const double width : least)
                widths.append(width * Area.width() / needed);
            return widths;
        }
        // Each column its longest word, and what is left by the weights.
        for (qsizetype i = 0; i < columns.size(); ++i)
            widths.append(least[i] + (Area.width() - needed) * columns[i].Weight / weights);
        return widths;
    }
    double TextWidth(const QFont &font, const QString &text) const
    {
        return QFontMetricsF(font, &Device).horizontalAdvance(text);
    }
    double TextHeight(const QFont &font, const QString &text, double width) const
    {
        // The huge height lets the text wrap without limit. The wrapping flag must stay the same
        // as in PutText(), or the measured height would not match what is drawn.
        const QRectF bounds =
            QFontMetricsF(font, &Device).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
        return std::max(bounds.height(), LineHeight(font));
    }
    // The tallest cell sets the height. The padding must match the one in Row(), as a cell wraps
    // at the width left inside it.
    double RowHeight(const QFont &font, const QList<double> &widths, const QStringList &cells) const
    {
        double height = LineHeight(font);
        for (qsizetype i = 0; i < widths.size() && i < cells.size(); ++i)
            height = std::max(height, TextHeight(font, cells[i], widths[i] - 2 * kCellPadding));
        return height + 2 * kCellPadding;
    }
    // Paints the fill first, so that the text stands on it, then the rule below. A missing cell
    // stays empty, and Y moves on in both passes.
    void Row(const QFont &font, const QList<PaperReport::Column> &columns, const QList<double> &widths,
             const QStringList &cells, double height, const QColor &fill)
    {
        if (Drawing)
            Painter.fillRect(QRectF(0, Y, Area.width(), height), fill);
        double x = 0;
        for (qsizetype i = 0; i < widths.size(); ++i) {
            const QRectF cell(x + kCellPadding, Y + kCellPadding, widths[i] - 2 * kCellPadding,
                              height - 2 * kCellPadding);
            PutText(font, cell, i < cells.size() ? cells[i] : QString(),
                    (columns[i].Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
            x += widths[i];
        }
        if (Drawing) {
            Painter.setPen(QPen(kRule, 0.3));
            Painter.drawLine(QPointF(0, Y + height), QPointF(Area.width(), Y + height));
        }
        Y += height;
    }
    // All text of the layout goes through here, so this one check keeps the counting pass from
    // drawing any. The pen is set each time because rules and grid lines leave theirs behind.
    void PutText(const QFont &font, const QRectF &rect, const QString &text,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
    {
        if (!Drawing || text.isEmpty())
            return;
        Painter.setFont(font);
        Painter.setPen(Qt::black);
        Painter.drawText(rect, int(align) | Qt::TextWordWrap, text);
    }
    // The lowest Y for blocks: the footer's line and 4 points above it are kept free.
    double Bottom() const { return Area.height() - LineHeight(Font(kSmallPoints)) - 4; }
    void Ensure(double height)
    {
        // Without the second condition, a block taller than a page would leave a blank page behind
        // it even when it already stood at the top.
        if (Y + height > Bottom() && Y > Top)
            NewPage();
    }
    void NewPage()
    {
        // The counting pass must not touch the device, or it would put out empty pages. A failure
        // is only remembered; the layout runs on and Print() reports it at the end.
        if (Drawing && !Device.newPage())
            DeviceFailed = true;
        StartPage();
    }
    // Draws header and footer and sets Y to the start of the free area. It does not ask the device
    // for a page: the first one exists once the painter has begun, later ones come from NewPage().
    void StartPage()
    {
        ++PageNumber;
        // Header: the title (wrapped, never cut) on the left, the date on the right, a rule below.
        const QFont small = Font(kSmallPoints);
        const QFont body = Font(PaperReport::BodyPoints);
        const QFont title = Font(kTitlePoints, true);
        const double dateWidth = TextWidth(body, Date) + 4;
        const double titleWidth = Area.width() - dateWidth - kGap;
        const double height = std::max(TextHeight(title, ReportTitle, titleWidth), LineHeight(body));
        PutText(title, QRectF(0, 0, titleWidth, height), ReportTitle);
        PutText(body, QRectF(Area.width() - dateWidth, 0, dateWidth, height), Date,
                Qt::AlignRight | Qt::AlignBottom);
        if (Drawing) {
            Painter.setPen(QPen(kRule, 0.6));
            Painter.drawLine(QPointF(0, height + 3), QPointF(Area.width(), height + 3));
        }
        // The counting pass is given a total of 0; taking the larger number keeps the total from
        // falling below the current page.
        const QString footer =
            QStringLiteral("Seite %1 von %2").arg(PageNumber).arg(std::max(PageCount, PageNumber));
        PutText(small, QRectF(0, Area.height() - LineHeight(small), Area.width(), LineHeight(small)), footer,
                Qt::AlignHCenter | Qt::AlignBottom);
        Top = height + 3 + kGap;
        Y = Top;
    }

    QPagedPaintDevice &Device;
    QPainter &Painter;
    bool Drawing;
    int PageCount;
    QString ReportTitle;
    QString Date;
    QRectF Area;
    double Dpi = 72;
    // The first free Y below the header, which depends on how many lines the title takes. Y > Top
    // therefore means that something already stands on the page.
    double Top = 0;
    // Where the next block goes, in points from the top of the printable area.
    double Y = 0;
    int PageNumber = 0;
    bool DeviceFailed = false;
};

} // namespace

PaperReport::PaperReport(QString title, QString date) : ReportTitle(std::move(title)), Date(std::move(date))
{
}
PaperReport::~PaperReport() = default;
// Because the moves are declared, the class has no implicit copies: a report can be handed on but
// not duplicated.
PaperReport::PaperReport(PaperReport &&) noexcept = default;
PaperReport &PaperReport::operator=(PaperReport &&) noexcept = default;

void PaperReport::AddHeading(const QString &text)
{
    auto block = std::make_shared<Block>();
    block->BlockKind = Block::Kind::Heading;
    block->Text = text;
    Blocks.append(block);
}

void PaperReport::AddParagraph(const QString &text)
{
    auto block = std::make_shared<Block>();
    block->BlockKind = Block::Kind::Paragraph;
    block->Text = text;
    Blocks.append(block);
}

void PaperReport::AddTable(const QList<Column> &columns, const QList<QStringList> &rows)
{
    auto block = std::make_shared<Block>();
    block->BlockKind = Block::Kind::Table;
    block->Columns = columns;
    block->Rows = rows;
    Blocks.append(block);
}

// tickText is kept and called only by Print(), so whatever it refers to must live until then.
void PaperReport::AddBarChart(const QString &title, const QList<Bar> &bars, double maximum,
                              const std::function<QString(double)> &tickText)
{
    auto block = std::make_shared<Block>();
    block->BlockKind = Block::Kind::Chart;
    block->Text = title;
    block->Bars = bars;
    block->Maximum = maximum;
    block->TickText = tickText;
    Blocks.append(block);
}

// draw runs once per Print(), in the drawing pass, not here; what it captures by reference must
// still exist at that time.
void PaperReport::AddPage(const QString &heading, PageDrawer draw)
{
    auto block = std::make_shared<Block>();
    block->BlockKind = Block::Kind::Page;
    block->Text = heading;
    block->Draw = std::move(draw);
    Blocks.append(block);
}

bool PaperReport::Print(QPagedPaintDevice &device) const
{
    // The margins are set before painting begins, because Layout takes its area from them. A
    // device that refuses 15 mm gets its own minimum margins instead.
    if (!device.setPageMargins(
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter))
        (void)device.setPageMargins(device.pageLayout().minimumMargins(), device.pageLayout().units());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // One unit of the painter is one point, whatever the device's resolution.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    // Each pass gets a fresh Layout, so page number and position start anew, while device and
    // painter are shared.
    const auto run = [&](bool draw, int pageCount) {
        Layout layout(device, painter, draw, pageCount, ReportTitle, Date);
        for (const std::shared_ptr<Block> &block : Blocks) {
            switch (block->BlockKind) {
            case Block::Kind::Heading:
                layout.Heading(block->Text);
                break;
            case Block::Kind::Paragraph:
                layout.Paragraph(block->Text);
                break;
            case Block::Kind::Table:
                layout.Table(block->Columns, block->Rows);
                break;
            case Block::Kind::Chart:
                layout.Chart(block->Text, block->Bars, block->Maximum, block->TickText);
                break;
            case Block::Kind::Page:
                layout.Page(block->Text, block->Draw);
                break;
            }
        }
        return std::pair(layout.Pages(), !layout.Failed());
    };
    const int pages = run(false, 0).first;
    const bool drawn = run(true, pages).second;
    // end() stands first so that it is called even when a page failed; the report counts as
    // printed only if both went well.
    return painter.end() && drawn;
}

win::WriteFailure PaperReport::SavePdf(const QString &path) const
{
    const QFileInfo info(path);
    // A path that does not exist yet passes; an existing directory, for example, is turned down
    // before anything is laid out.
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 ist keine gewöhnliche Datei; es wurde nichts geschrieben.").arg(path);
    // Whole or not at all, as a half-written PDF cannot be opened.
    QByteArray bytes;
    bool printed = false;
    {
        // The inner block ends the writer and the buffer before bytes is used.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(ReportTitle);
        writer.setCreator(QStringLiteral("Pimo"));
        printed = Print(writer);
    }
    if (!printed)
        return QStringLiteral("Die Datei %1 konnte nicht erstellt werden.").arg(path);
    // A result that holds a value is the reason of the failure and goes into the message; an empty
    // one means that the file was written.
    if (const win::WriteFailure reason = win::WriteNamedFile(path, bytes))
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(path, *reason);
    return std::nullopt;
}
