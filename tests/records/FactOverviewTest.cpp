// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactOverview.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "support/QtPrinters.h"
#include "support/TestDirectories.h"

#include <gtest/gtest.h>

using namespace recordfixture;
using O = ExerciseOutcome;
using State = FactFluency::State;

namespace {

// Follows answers from saved series through the record store into the grids of an overview. Save
// writes a series for a child, Store.Facts or Store.FactsOfAll gives back the histories, and
// OfChild or OfChildren turns them into cells with a state, a description and a summary per grid.
// Grid finds one of these by its title. For one child a cell shows that child's state, for several
// it counts the children who are sure.
class FactOverviewTest : public ::testing::Test
{
protected:
    QString Path() const { return Dirs.DataFile(QStringLiteral("pimo.sqlite")); }

    // A failed assertion leaves just this helper; the calling test carries on.
    void Save(const QString &child, int day, const QList<Posed> &posed)
    {
        ASSERT_TRUE(Store.Save(series(child, {}, QStringLiteral("plus-20"), at(day), posed)));
    }

    // The pointer reaches into the overview passed in and is good for as long as that lives. A
    // grid that is not shown gives nullptr.
    const FactOverview::Grid *Grid(const FactOverview &overview, const char *title)
    {
        for (const FactOverview::Grid &g : overview.Grids) {
            if (QString::fromUtf8(g.Definition->Title) == QString::fromUtf8(title))
                return &g;
        }
        return nullptr;
    }

    // Must stay above Store, whose initializer calls Path() and so needs Dirs already built.
    TestDirectories Dirs;
    RecordStore Store{Path()};
};

TEST_F(FactOverviewTest, AChildsCellsShowTheStateOfEachFact)
{
    Save(QStringLiteral("c1"), 0,
         {{"3 + 4 = ", 7, O::FirstTry, {"7"}, 2.5},
          {"4 + 3 = ", 7, O::AfterRetry, {"6", "7"}},
          {"12 - 5 = ", 7, O::FirstTry, {"7"}, 2},
          {"6 \u00B7 7 = ", 42, O::FirstTry, {"42"}, 9},
          {"56 : 8 = ", 7, O::FirstTry, {"7"}, 1}});
    // The second day gives 3 + 4, 12 - 5 and 56 : 8 their second quick right answer, which Sure
    // needs.
    Save(QStringLiteral("c1"), 1,
         {{"3 + 4 = ", 7, O::FirstTry, {"7"}, 1.8},
          {"12 - 5 = ", 7, O::FirstTry, {"7"}, 1},
          {"56 : 8 = ", 7, O::FirstTry, {"7"}, 2}});
    const FactOverview overview = FactOverview::OfChild(Store.Facts(QStringLiteral("c1")), 3);
    EXPECT_FALSE(overview.Several);
    // No sum with a number above 10 yet: its grid is not shown.
    ASSERT_EQ(overview.Grids.size(), 4);
    EXPECT_EQ(Grid(overview, "Plus mit Zahlen von 11 bis 20"), nullptr);

    const FactOverview::Grid *plus = Grid(overview, "Plus bis 20");
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->At(3, 4).State, State::Sure);
    EXPECT_EQ(plus->At(3, 4).Description, QStringLiteral("3 + 4: sicher, 2-mal geübt, zuletzt 1,8 Sekunden"));
    // 4 + 3 is a fact of its own: the mistake there does not touch 3 + 4.
    EXPECT_EQ(plus->At(4, 3).State, State::Practising);
    EXPECT_EQ(plus->At(0, 0).State, State::New);
    EXPECT_EQ(plus->At(0, 0).Description, QStringLiteral("0 + 0: neu"));
    // Numbers from 0 to 10 on both sides give 11 · 11 = 121 facts.
    EXPECT_EQ(plus->Summary(), QStringLiteral("1 von 121 sicher"));

    const FactOverview::Grid *minus = Grid(overview, "Minus bis 20");
    ASSERT_TRUE(minus);
    // The row is the number taken from and the column the number taken away, both from 0.
    EXPECT_EQ(minus->At(12, 5).State, State::Sure);
    EXPECT_FALSE(minus->At(5, 12).Content) << "no difference below nought";
    // Row n has n + 1 differences that are not negative, so rows 0 to 20 give 1 + 2 + ... + 21 =
    // 231.
    EXPECT_EQ(minus->Summary(), QStringLiteral("1 von 231 sicher"));

    const FactOverview::Grid *times = Grid(overview, "Einmaleins");
    ASSERT_TRUE(times);
    // Rows and columns from 1: 6 · 7 is row 5, column 6.
    EXPECT_EQ(times->At(5, 6).State, State::Right);
    // 6 · 7 was right but took 9 seconds with a bound of 3, so none of the 10 · 10 facts is sure.
    EXPECT_EQ(times->Summary(), QStringLiteral("0 von 100 sicher"));

    const FactOverview::Grid *divide = Grid(overview, "Geteilt");
    ASSERT_TRUE(divide);
    // Quotient 7 by divisor 8.
    EXPECT_EQ(divide->At(6, 7).State, State::Sure);
    EXPECT_EQ(divide->At(6, 7).Content->Text(), QStringLiteral("56 : 8"));
}

TEST_F(FactOverviewTest, ASumAboveTenOpensTheSecondPlusGrid)
{
    Save(QStringLiteral("c1"), 0, {{"17 + 2 = ", 19, O::FirstTry, {"19"}, 1}});
    const FactOverview overview = FactOverview::OfChild(Store.Facts(QStringLiteral("c1")), 3);
    const FactOverview::Grid *more = Grid(overview, "Plus mit Zahlen von 11 bis 20");
    ASSERT_TRUE(more);
    // A single posting gives Right at best, however quick.
    EXPECT_EQ(more->At(17, 2).State, State::Right);
    // The sums of the first grid are not repeated in it.
    EXPECT_FALSE(more->At(3, 4).Content);
    // 441 cells less the 121 of the first grid leave 320.
    EXPECT_EQ(more->Facts, 21 * 21 - 11 * 11);
}

TEST_F(FactOverviewTest, AllChildrenShowTheShareOfThoseWhoAreSure)
{
    // The same fact twice in one series counts as two postings, enough for Sure.
    const QList<Posed> sure{{"3 + 4 = ", 7, O::FirstTry, {"7"}, 1}, {"3 + 4 = ", 7, O::FirstTry, {"7"}, 1}};
    Save(QStringLiteral("c1"), 0, sure);
    Save(QStringLiteral("c2"), 0, sure);
    Save(QStringLiteral("c3"), 0, {{"3 + 4 = ", 7, O::SolutionShown, {"8"}}});
    const QHash<QString, FactTable::Facts> all = Store.FactsOfAll();
    // A fourth child never practised.
    const FactOverview overview = FactOverview::OfChildren({all.value(QStringLiteral("c1")),
                                                            all.value(QStringLiteral("c2")),
                                                            all.value(QStringLiteral("c3")),
                                                            {}},
                                                           3);
    EXPECT_TRUE(overview.Several);
    const FactOverview::Grid &plus = overview.Grids.front();
    EXPECT_EQ(plus.At(3, 4).Sure, 2);
    EXPECT_EQ(plus.At(3, 4).Children, 4);
    // The child without any history counts in the total: 2 of 4, not 2 of 3.
    EXPECT_DOUBLE_EQ(plus.At(3, 4).SureShare(), 0.5);
    EXPECT_EQ(plus.At(3, 4).Description, QStringLiteral("3 + 4: bei 2 von 4 Kindern sicher"));
    // A fact enters this count when every child is sure of it, and 3 + 4 has two of four.
    EXPECT_EQ(plus.Summary(), QStringLiteral("0 von 121 für alle Kinder sicher"));
}

} // namespace
