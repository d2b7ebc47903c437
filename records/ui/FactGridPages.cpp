// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/FactGridPages.h"

#include "records/ui/FactCellStyle.h"

#include <QPainter>

// Draws grids of facts with a painter and adds them to a report, one page for each grid.
// AddPages() hands the report a function per page; when that runs, it writes the legend at the top
// and gives the rest of the area to PaintGrid(). PaintGrid() derives every measure from the area
// it gets, so it fits any page size, and takes colours and texts from FactCellStyle.
void FactGridPages::PaintGrid(QPainter &painter, const QRectF &area, const FactOverview::Grid &grid,
                              bool several)
{
    const FactGrid &definition = *grid.Definition;
    // A header row and column for the numbers; cells as large as the area allows, at most twice as wide
    // as high, so that a small grid uses the page and a large one still reads.
    const qreal height = area.height() / (definition.Rows() + 1);
    // Ten rows and ten columns in 550 x 330 give cells 50 wide and 30 high; in an area 1100 wide
    // the limit makes them 60 instead of 100.
    const qreal width = std::min(area.width() / (definition.Columns() + 1), 2 * height);
    const QPointF origin = area.topLeft();
    painter.save();
    QFont font = painter.font();
    // The smaller measure decides: a cell of 50 x 30 gets min(10, 9) = 9 pixels. At least 1, as a
    // pixel size of 0 is not allowed.
    font.setPixelSize(std::max(1, int(std::min(width * 0.2, height * 0.3))));
    painter.setFont(font);
    QFont header = font;
    header.setBold(true);
    const QPen line(QColor(0x60, 0x60, 0x60), std::max<qreal>(1, height / 60));
    for (int column = 0; column < definition.Columns(); ++column) {
        painter.setFont(header);
        // Column + 1 leaves the corner above the row numbers free.
        painter.drawText(QRectF(origin.x() + (column + 1) * width, origin.y(), width, height),
                         Qt::AlignCenter, QString::number(definition.FirstColumn + column));
    }
    for (int row = 0; row < definition.Rows(); ++row) {
        const qreal y = origin.y() + (row + 1) * height;
        painter.setFont(header);
        painter.drawText(QRectF(origin.x(), y, width, height), Qt::AlignCenter,
                         QString::number(definition.FirstRow + row));
        // Back from the bold font of the row number to the plain one for the cells.
        painter.setFont(font);
        for (int column = 0; column < definition.Columns(); ++column) {
            const FactOverview::Cell &c = grid.At(row, column);
            // A place without a fact stays blank paper, without even a frame.
            if (!c.Content)
                continue;
            const QRectF box(origin.x() + (column + 1) * width, y, width, height);
            painter.setPen(line);
            painter.setBrush(FactCellStyle::Background(c, several));
            painter.drawRect(box);
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, FactCellStyle::Text(c, several));
        }
    }
    // Gives the caller its own font, pen and brush back.
    painter.restore();
}

QString FactGridPages::Legend(const FactOverview &overview)
{
    if (overview.Several)
        return QStringLiteral("Jedes Feld: Anteil der Kinder, für die die Aufgabe sicher ist.");
    QStringList states;
    // For a single child the legend follows the order of FactFluency::States, with a wide gap
    // between the entries.
    for (const FactFluency::State state : FactFluency::States)
        states << FactCellStyle::LegendText(state);
    return states.join(QStringLiteral("   "));
}

void FactGridPages::AddPages(PaperReport &report, const FactOverview &overview)
{
    // Each grid whole on a page, its legend above it.
    const bool several = overview.Several;
    const QString legend = Legend(overview);
    for (const FactOverview::Grid &grid : overview.Grids) {
        // The function holds copies of grid, flag and legend, so it does not refer to the loop
        // variable or to overview when the report calls it.
        report.AddPage(QStringLiteral("%1: %2").arg(grid.Definition->TitleText(), grid.Summary()),
                       [grid, several, legend](QPainter &painter, const QRectF &area) {
                           QFont font(QStringLiteral("Liberation Sans"));
                           font.setPixelSize(9);
                           painter.setFont(font);
                           // The legend may wrap within 28 units; the grid starts at 32, which
                           // leaves a gap of 4.
                           const QRectF legendArea(area.left(), area.top(), area.width(), 28);
                           painter.drawText(legendArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                            legend);
                           PaintGrid(painter, area.adjusted(0, 32, 0, 0), grid, several);
                       });
    }
}
