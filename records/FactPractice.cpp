// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactPractice.h"

#include "exercises/core/Draw.h"
#include "exercises/core/GeneratorTable.h"
#include "records/FactGrid.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

void shuffle(QList<Fact> &facts, Draw &draw)
{
    for (qsizetype i = facts.size() - 1; i > 0; --i)
        std::swap(facts[i], facts[draw.Next() % (i + 1)]);
}

} // namespace

std::optional<FactPractice::Menu> FactPractice::MenuOf(qint16 generator)
{
    switch (generator) {
    case GeneratorTable::FactsPlus:
        return Menu::Plus;
    case GeneratorTable::FactsMinus:
        return Menu::Minus;
    case GeneratorTable::FactsTimes:
        return Menu::Times;
    default:
        break;
    }
    return std::nullopt;
}

bool FactPractice::Practises(Menu menu, const Fact &fact)
{
    switch (menu) {
    case Menu::Plus:
        return fact.Operator == Fact::Operation::Plus;
    case Menu::Minus:
        return fact.Operator == Fact::Operation::Minus;
    case Menu::Times:
        return fact.Operator == Fact::Operation::Times || fact.Operator == Fact::Operation::Divide;
    }
    return false;
}

QList<Fact> FactPractice::Choose(const FactTable::Facts &facts, Menu menu, int count, double sureSeconds,
                                 Draw &draw)
{
    // The candidates of each state: every fact the child met, and of the rest those of the menu's first
    // grids (a sum like 17 + 19 is new to a child only once a series posed it).
    QHash<FactFluency::State, QList<Fact>> byState;
    for (auto it = facts.cbegin(); it != facts.cend(); ++it) {
        if (Practises(menu, it.key()))
            byState[FactFluency::StateOf(it.value(), sureSeconds)].append(it.key());
    }
    for (const FactGrid &grid : FactGrid::All()) {
        if (grid.OnlyWhenPosed)
            continue;
        for (int row = 0; row < grid.Rows(); ++row) {
            for (int column = 0; column < grid.Columns(); ++column) {
                const std::optional<Fact> fact = grid.At(row, column);
                if (fact && Practises(menu, *fact) && !facts.contains(*fact))
                    byState[FactFluency::State::New].append(*fact);
            }
        }
    }
    QList<Fact> pool;
    for (const FactFluency::State state : Order) {
        QList<Fact> candidates = byState.value(state);
        // The table's order is no order for the child.
        std::sort(candidates.begin(), candidates.end(), [](const Fact &x, const Fact &y) {
            return std::tuple(int(x.Operator), x.A, x.B) < std::tuple(int(y.Operator), y.A, y.B);
        });
        shuffle(candidates, draw);
        pool.append(candidates);
    }
    if (pool.isEmpty() || count <= 0)
        return {};
    QList<Fact> chosen = pool.mid(0, count);
    // A series longer than the menu has facts goes round again, each round in a fresh order.
    QList<Fact> series;
    while (series.size() < count) {
        QList<Fact> round = chosen.mid(0, count - series.size());
        shuffle(round, draw);
        if (!series.isEmpty() && round.size() > 1 && round.front() == series.back())
            std::swap(round[0], round[1]);
        series.append(round);
    }
    return series;
}
