// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactOverview.h"

#include <QLocale>

namespace {

// Fills the fact grids for display from one child's histories, several children's, or figures
// already counted. Each of the three factories hands build two callbacks: one fills a cell that
// holds a fact, the other tells whether that fact was ever posed. build walks the grids, adds up
// the totals and drops a grid that is not due yet. Since each factory sets Sure and Children,
// build can total them without knowing their source.
const QLocale kGerman(QLocale::German, QLocale::Germany);

QString shareText(const FactOverview::Cell &cell)
{
    // Reads Content unchecked, so the cell must hold a fact; build calls make for no other.
    return QStringLiteral("%1: bei %2 von %3 Kindern sicher")
        .arg(cell.Content->Text(), kGerman.toString(cell.Sure), kGerman.toString(cell.Children));
}

// Fills every grid's cells with make(fact); a grid shown only once posed needs posed(fact) for one.
template <typename Make, typename Posed> FactOverview build(bool several, Make make, Posed posed)
{
    FactOverview overview;
    overview.Several = several;
    for (const FactGrid &definition : FactGrid::All()) {
        FactOverview::Grid grid;
        grid.Definition = &definition;
        grid.Several = several;
        bool anyPosed = false;
        for (int row = 0; row < definition.Rows(); ++row) {
            for (int column = 0; column < definition.Columns(); ++column) {
                FactOverview::Cell cell;
                cell.Content = definition.At(row, column);
                if (cell.Content) {
                    // Has to run before the totals, which read the Children and Sure it sets.
                    make(cell);
                    anyPosed = anyPosed || posed(*cell.Content);
                    ++grid.Facts;
                    // A fact counts when it is sure for all: 3 of 3 does, 2 of 3 does not. Without
                    // the test on Children, 0 of 0 would count too.
                    grid.Sure += cell.Children > 0 && cell.Sure == cell.Children;
                }
                // Cells without a fact are kept as well, because Grid::At finds a cell by its
                // position, row * Columns() + column.
                grid.Cells.append(cell);
            }
        }
        if (!definition.OnlyWhenPosed || anyPosed)
            overview.Grids.append(grid);
    }
    return overview;
}

} // namespace

QString FactOverview::Grid::Summary() const
{
    const QString text =
        Several ? QStringLiteral("%1 von %2 für alle Kinder sicher") : QStringLiteral("%1 von %2 sicher");
    return text.arg(kGerman.toString(Sure), kGerman.toString(Facts));
}

FactOverview FactOverview::OfChild(const FactTable::Facts &facts, double sureSeconds)
{
    return build(
        false,
        [&](Cell &cell) {
            // A fact the child never met yields an empty history, which StateOf rates New.
            const FactHistory history = facts.value(*cell.Content);
            cell.State = FactFluency::StateOf(history, sureSeconds);
            // One child is treated as a group of one, so Sure is 0 or 1 and build's totals hold
            // here too.
            cell.Children = 1;
            cell.Sure = cell.State == FactFluency::State::Sure;
            cell.Description = FactFluency::Describe(*cell.Content, history, sureSeconds);
        },
        [&](const Fact &fact) { return facts.contains(fact); });
}

FactOverview FactOverview::OfChildren(const QList<FactTable::Facts> &children, double sureSeconds)
{
    return build(
        true,
        [&](Cell &cell) {
            cell.Children = int(children.size());
            for (const FactTable::Facts &facts : children)
                cell.Sure +=
                    FactFluency::StateOf(facts.value(*cell.Content), sureSeconds) == FactFluency::State::Sure;
            cell.Description = shareText(cell);
        },
        [&](const Fact &fact) {
            return std::any_of(children.cbegin(), children.cend(),
                               [&](const FactTable::Facts &facts) { return facts.contains(fact); });
        });
}

FactOverview FactOverview::OfCounts(const QHash<Fact, int> &sure, const QHash<Fact, int> &posed, int children)
{
    return build(
        true,
        [&](Cell &cell) {
            cell.Children = children;
            // A fact missing from the hash counts as sure for 0 children.
            cell.Sure = sure.value(*cell.Content);
            cell.Description = shareText(cell);
        },
        [&](const Fact &fact) { return posed.value(fact) > 0; });
}
