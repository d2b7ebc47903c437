// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/FactGridView.h"

#include "records/ui/FactCellStyle.h"

#include <QHeaderView>
#include <QKeyEvent>

// Shows one grid as a table whose cells can be chosen by click or key. The constructor builds
// headers and cells, fixes the size so that nothing has to scroll inside, and keeps a copy of the
// grid. Both ways of choosing end in Choose(), which looks the fact up in that copy by row and
// column and sends FactChosen. The table positions must therefore stay those of the grid: rows and
// columns count from 0, while the headers start at the first numbers of the definition.
FactGridView::FactGridView(const FactOverview::Grid &grid, bool several, QWidget *parent)
    : QTableWidget(grid.Definition->Rows(), grid.Definition->Columns(), parent)
{
    const FactGrid &definition = *grid.Definition;
    QStringList rows;
    for (int row = definition.FirstRow; row <= definition.LastRow; ++row)
        rows << QString::number(row);
    QStringList columns;
    for (int column = definition.FirstColumn; column <= definition.LastColumn; ++column)
        columns << QString::number(column);
    setVerticalHeaderLabels(rows);
    setHorizontalHeaderLabels(columns);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // There is still a current cell without selection; the arrow keys move it and keyPressEvent()
    // reads it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(false);
    setAccessibleName(definition.TitleText());

    // Wide enough for the longest fact ("100 : 10"), high enough for its two lines.
    const QFontMetrics metrics(font());
    const int width = std::max(SmallestCell, metrics.horizontalAdvance(QStringLiteral("100 : 10")) + 10);
    // A font 20 pixels high gives 2 * 20 + 6 = 46; a small one ends at SmallestCell.
    const int height = std::max(SmallestCell, 2 * metrics.height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(width);
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setMinimumSectionSize(SmallestCell);
    verticalHeader()->setMinimumSectionSize(SmallestCell);

    for (int row = 0; row < definition.Rows(); ++row) {
        for (int column = 0; column < definition.Columns(); ++column) {
            const FactOverview::Cell &cell = grid.At(row, column);
            auto *item = new QTableWidgetItem(FactCellStyle::Text(cell, several));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(FactCellStyle::Background(cell, several));
            item->setForeground(Qt::black);
            if (cell.Content) {
                item->setToolTip(cell.Description);
                // A screen reader gets the description instead of the short text with its mark.
                item->setData(Qt::AccessibleTextRole, cell.Description);
            } else {
                // Without flags the cell is disabled, so the keyboard does not stop at a place
                // that has no fact.
                item->setFlags(Qt::NoItemFlags);
            }
            setItem(row, column, item);
        }
    }
    // The whole grid shows; the page around it scrolls.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * frameWidth();
    // Headers, cells and the frame on both sides. If one were left out, the last row or column
    // would be cut off, as the scroll bars are switched off.
    setFixedSize(verticalHeader()->sizeHint().width() + width * definition.Columns() + frame,
                 horizontalHeader()->sizeHint().height() + height * definition.Rows() + frame);

    connect(this, &QTableWidget::cellClicked, this, &FactGridView::Choose);
    Grid = grid;
}

void FactGridView::Choose(int row, int column)
{
    // A cell without a fact sends nothing.
    if (const std::optional<Fact> fact = Grid.At(row, column).Content)
        Q_EMIT FactChosen(*fact);
}

void FactGridView::keyPressEvent(QKeyEvent *event)
{
    // The keyboard chooses the cell it is on, as a click does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) &&
        currentIndex().isValid()) {
        Choose(currentRow(), currentColumn());
        return;
    }
    // Other keys, the arrows among them, keep what the table does with them.
    QTableWidget::keyPressEvent(event);
}
