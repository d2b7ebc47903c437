// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactPractice.h"
#include "exercises/core/Draw.h"
#include "records/FactGrid.h"
#include "records/RecordFixture.h"

#include <QSet>

#include <gtest/gtest.h>

using Op = Fact::Operation;
using State = FactFluency::State;
using Menu = FactPractice::Menu;

namespace {

// A history in that state with the default bound of 3 seconds.
FactHistory historyIn(State state)
{
    FactHistory history;
    const auto post = [&](int minute, bool firstTry, double seconds) {
        history.Post({recordfixture::at(0, minute), firstTry, seconds});
    };
    // Uses the fewest postings that give each state; New keeps the history empty. Two right
    // answers after 1 second make Sure, one alone makes Right.
    switch (state) {
    case State::Sure:
        post(1, true, 1);
        post(2, true, 1);
        break;
    case State::Right:
        post(1, true, 1);
        break;
    case State::Practising:
        post(1, false, 1);
        break;
    case State::New:
        break;
    }
    return history;
}

State stateOf(const FactTable::Facts &facts, const Fact &fact)
{
    // A fact missing from the table yields an empty history and so counts as New.
    return FactFluency::StateOf(facts.value(fact), 3);
}

void expectNoFactTwiceInARow(const QList<Fact> &series)
{
    // Starts at the second fact, so a series of none or one passes.
    for (qsizetype i = 1; i < series.size(); ++i)
        EXPECT_FALSE(series[i] == series[i - 1]) << "at " << i;
}

TEST(FactPractice, DrawsPractisingThenRightThenNewAndNeverSure)
{
    FactTable::Facts facts;
    const QList<Fact> practising{{Op::Plus, 3, 4}, {Op::Plus, 8, 7}, {Op::Plus, 9, 9}};
    // 17 + 2 lies outside the first plus grid. It can be drawn because it has a history, and the
    // case of 5 cannot be filled without it.
    const QList<Fact> right{{Op::Plus, 5, 5}, {Op::Plus, 17, 2}};
    for (const Fact &fact : practising)
        facts.insert(fact, historyIn(State::Practising));
    for (const Fact &fact : right)
        facts.insert(fact, historyIn(State::Right));
    facts.insert({Op::Plus, 1, 1}, historyIn(State::Sure));
    facts.insert({Op::Minus, 9, 4}, historyIn(State::Practising)); // another menu's

    // With 3 practising and 2 right facts on hand, a series of 4 takes 3 and 1, and a series of 8
    // takes 3 and 2 and fills up with 3 new ones.
    const struct
    {
        int Count;
        int Practising, Right, Fresh;
    } cases[] = {{2, 2, 0, 0}, {3, 3, 0, 0}, {4, 3, 1, 0}, {5, 3, 2, 0}, {8, 3, 2, 3}};
    for (const auto &c : cases) {
        // A new Draw with the same seed for each case keeps the cases independent of their order.
        Draw draw(11);
        const QList<Fact> series = FactPractice::Choose(facts, Menu::Plus, c.Count, 3, draw);
        ASSERT_EQ(series.size(), c.Count);
        QHash<State, int> drawn;
        for (const Fact &fact : series) {
            EXPECT_EQ(fact.Operator, Op::Plus);
            ++drawn[stateOf(facts, fact)];
        }
        EXPECT_EQ(drawn.value(State::Practising), c.Practising) << c.Count;
        EXPECT_EQ(drawn.value(State::Right), c.Right) << c.Count;
        EXPECT_EQ(drawn.value(State::New), c.Fresh) << c.Count;
        EXPECT_EQ(drawn.value(State::Sure), 0) << c.Count;
        // A set drops repeats, so its size equals the count just when no fact came twice.
        EXPECT_EQ(QSet<Fact>(series.cbegin(), series.cend()).size(), c.Count) << "each fact once";
    }
}

TEST(FactPractice, NewFactsComeFromTheFirstGridsOnly)
{
    Draw draw(3);
    // 100 stays below the 121 facts of the first grid, so the series can be filled without going
    // beyond it.
    for (const Fact &fact : FactPractice::Choose({}, Menu::Plus, 100, 3, draw))
        EXPECT_TRUE(fact.A <= 10 && fact.B <= 10) << fact.Text().toStdString();
}

TEST(FactPractice, SureFactsOnlyWhenNothingElseIsLeft)
{
    // Every plus fact of the first grid is sure.
    FactTable::Facts facts;
    const FactGrid &plus = FactGrid::All()[0];
    for (int row = 0; row < plus.Rows(); ++row) {
        // Each cell of this grid holds a fact, which is why At can be dereferenced without a
        // check.
        for (int column = 0; column < plus.Columns(); ++column)
            facts.insert(*plus.At(row, column), historyIn(State::Sure));
    }
    Draw draw(5);
    // Sums such as 17 + 2 are still new here, yet they do not count as left over: sure facts come
    // before new ones from the second plus grid.
    const QList<Fact> series = FactPractice::Choose(facts, Menu::Plus, 10, 3, draw);
    ASSERT_EQ(series.size(), 10);
    for (const Fact &fact : series)
        EXPECT_EQ(stateOf(facts, fact), State::Sure);
}

TEST(FactPractice, EachMenuDrawsItsOwnOperations)
{
    const struct
    {
        Menu FactMenu;
        // The sets are compared as a whole, so a series for Times has to hold both multiplications
        // and divisions.
        QSet<Op> Operations;
    } cases[] = {
        {Menu::Plus, {Op::Plus}}, {Menu::Minus, {Op::Minus}}, {Menu::Times, {Op::Times, Op::Divide}}};
    for (const auto &c : cases) {
        Draw draw(9);
        QSet<Op> drawn;
        for (const Fact &fact : FactPractice::Choose({}, c.FactMenu, 60, 3, draw))
            drawn.insert(fact.Operator);
        EXPECT_EQ(drawn, c.Operations);
    }
}

TEST(FactPractice, ALongSeriesGoesRoundWithoutAFactTwiceInARow)
{
    FactTable::Facts facts;
    facts.insert({Op::Times, 7, 8}, historyIn(State::Practising));
    // More exercises than the menu has facts: 200 times and division facts.
    for (const int count : {30, 200, 450}) {
        Draw draw{quint32(count)};
        const QList<Fact> series = FactPractice::Choose(facts, Menu::Times, count, 3, draw);
        ASSERT_EQ(series.size(), count);
        EXPECT_TRUE(series.contains(Fact{Op::Times, 7, 8}));
        expectNoFactTwiceInARow(series);
    }
}

TEST(FactPractice, EverySeriesInAFreshOrder)
{
    FactTable::Facts facts;
    // Eleven practising facts for a series of eleven: the choice is forced, so the two seeds can
    // differ in the order alone.
    for (int b = 0; b <= 10; ++b)
        facts.insert({Op::Plus, 2, b}, historyIn(State::Practising));
    Draw first(1);
    Draw second(2);
    const QList<Fact> one = FactPractice::Choose(facts, Menu::Plus, 11, 3, first);
    const QList<Fact> other = FactPractice::Choose(facts, Menu::Plus, 11, 3, second);
    EXPECT_EQ(QSet<Fact>(one.cbegin(), one.cend()), QSet<Fact>(other.cbegin(), other.cend()));
    EXPECT_NE(one, other);
}

TEST(FactPractice, OnlyTheFactKindsPractiseFacts)
{
    EXPECT_EQ(FactPractice::MenuOf(30), Menu::Plus);
    EXPECT_EQ(FactPractice::MenuOf(31), Menu::Minus);
    EXPECT_EQ(FactPractice::MenuOf(32), Menu::Times);
    // A kind without a menu of facts gives an empty optional.
    EXPECT_FALSE(FactPractice::MenuOf(2));
}

} // namespace
