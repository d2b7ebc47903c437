// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactOverview.h"

#include <QLocale>

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);

QString shareText(const FactOverview::Cell &cell)
{
    return QStringLiteral("%1: bei %2 von %3 Kindern sicher")
        .arg(cell.fact->Text(), kGerman.toString(cell.sure), kGerman.toString(cell.children));
}

// Fills every grid's cells with make(fact); a grid shown only once posed needs posed(fact) for one.
template <typename Make, typename Posed> FactOverview build(bool several, Make make, Posed posed)
{
    FactOverview overview;
    overview.several = several;
    for (const FactGrid &definition : FactGrid::All()) {
        FactOverview::Grid grid;
        grid.grid = &definition;
        grid.several = several;
        bool anyPosed = false;
        for (int row = 0; row < definition.Rows(); ++row) {
            for (int column = 0; column < definition.Columns(); ++column) {
                FactOverview::Cell cell;
                cell.fact = definition.At(row, column);
                if (cell.fact) {
                    make(cell);
                    anyPosed = anyPosed || posed(*cell.fact);
                    ++grid.facts;
                    grid.sure += cell.children > 0 && cell.sure == cell.children;
                }
                grid.cells.append(cell);
            }
        }
        if (!definition.OnlyWhenPosed || anyPosed)
            overview.grids.append(grid);
    }
    return overview;
}

} // namespace

QString FactOverview::Grid::Summary() const
{
    const QString text =
        several ? QStringLiteral("%1 von %2 für alle Kinder sicher") : QStringLiteral("%1 von %2 sicher");
    return text.arg(kGerman.toString(sure), kGerman.toString(facts));
}

FactOverview FactOverview::OfChild(const FactTable::Facts &facts, double sureSeconds)
{
    return build(
        false,
        [&](Cell &cell) {
            const FactHistory history = facts.value(*cell.fact);
            cell.state = FactFluency::StateOf(history, sureSeconds);
            cell.children = 1;
            cell.sure = cell.state == FactFluency::State::Sure;
            cell.description = FactFluency::Describe(*cell.fact, history, sureSeconds);
        },
        [&](const Fact &fact) { return facts.contains(fact); });
}

FactOverview FactOverview::OfChildren(const QList<FactTable::Facts> &children, double sureSeconds)
{
    return build(
        true,
        [&](Cell &cell) {
            cell.children = int(children.size());
            for (const FactTable::Facts &facts : children)
                cell.sure +=
                    FactFluency::StateOf(facts.value(*cell.fact), sureSeconds) == FactFluency::State::Sure;
            cell.description = shareText(cell);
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
            cell.children = children;
            cell.sure = sure.value(*cell.fact);
            cell.description = shareText(cell);
        },
        [&](const Fact &fact) { return posed.value(fact) > 0; });
}
