// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ProgressStatistics.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "support/TestDirectories.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace recordfixture;
using O = ExerciseOutcome;

namespace {

// Computes statistics from series saved in a fresh store and compares them with numbers worked out
// by hand. One test covers counts, shares, medians, the most missed exercises and the days. The
// other covers the trend, with a store for each case. The date taken as today is passed in, so
// results do not depend on the clock.
class ProgressStatisticsTest : public ::testing::Test
{
protected:
    TestDirectories m_dirs;
    RecordStore m_store;
    // Day 40 leaves room for series up to forty days back without leaving the fixture's range of
    // days.
    const QDate m_today = at(40).date();
};

TEST_F(ProgressStatisticsTest, PerKindCountsSharesMediansAndMostWrong)
{
    ASSERT_TRUE(m_store.Save(series({}, {}, QStringLiteral("plus-10"), at(40),
                                    {{"7 + 8 = ", 15, O::AfterRetry, {"14", "15"}, 9},
                                     {"7 + 8 = ", 15, O::SolutionShown, {"13"}, 20},
                                     {"2 + 2 = ", 4, O::FirstTry, {"4"}, 2},
                                     {"3 + 3 = ", 6, O::FirstTry, {"6"}, 4},
                                     {"5 + 1 = ", 6, O::Cancelled, {}, 1}})));
    ASSERT_TRUE(m_store.Save(series({}, {}, QStringLiteral("minus-10"), at(39),
                                    {{"13 - 6 = ", 7, O::AfterRetry, {"6", "7"}, 5}}, 5019)));
    const ProgressStatistics stats = ProgressStatistics::Compute(m_store, RecordFilter::all(), m_today);
    // Four answered additions and one subtraction.
    EXPECT_EQ(stats.total, 5) << "the cancelled exercise was never answered";
    EXPECT_EQ(stats.firstTry, 2);
    ASSERT_EQ(stats.kinds.size(), 2);
    EXPECT_EQ(stats.kinds[1].kind, QStringLiteral("minus-10")) << "in menu order";
    const ProgressStatistics::Kind &plus = stats.kinds[0];
    EXPECT_EQ(plus.count, 4);
    EXPECT_DOUBLE_EQ(plus.firstTryShare(), 0.5);
    // The times 2, 4, 9 and 20 have the middle pair 4 and 9, which gives 6.5. Counting the
    // cancelled one's 1 second would give 4.
    EXPECT_DOUBLE_EQ(plus.medianSeconds, 6.5);
    EXPECT_EQ(plus.trend, ProgressStatistics::Trend::Unknown);
    ASSERT_EQ(stats.mostWrong.size(), 2);
    // Both misses of the same text are added up, and the trailing equals sign is dropped.
    EXPECT_EQ(stats.mostWrong[0].text, QStringLiteral("7 + 8"));
    EXPECT_EQ(stats.mostWrong[0].count, 2);
    EXPECT_EQ(stats.mostWrong[1].text, QStringLiteral("13 - 6"));
    ASSERT_EQ(stats.days.size(), 2);
    EXPECT_EQ(stats.days[1].count, 4);
}

TEST_F(ProgressStatisticsTest, TrendComparesTheLastTwoFortnights)
{
    struct Case
    {
        const char *name;
        int earlierRight, recentRight; // of 5 each
        ProgressStatistics::Trend trend;
    };
    const Case cases[] = {
        {"better", 2, 4, ProgressStatistics::Trend::Better},
        {"same", 3, 3, ProgressStatistics::Trend::Same},
        {"worse", 5, 1, ProgressStatistics::Trend::Worse},
    };
    for (const Case &c : cases) {
        // A new directory and store for each case keep one case's series out of the next.
        TestDirectories dirs;
        RecordStore store;
        auto fortnight = [&](int day, int right) {
            QList<Posed> posed;
            for (int i = 0; i < 5; ++i)
                posed.append({"1 + 1 = ", 2, i < right ? O::FirstTry : O::AfterRetry, {"2"}});
            ASSERT_TRUE(store.Save(series({}, {}, QStringLiteral("plus-10"), at(day), posed)));
        };
        // Twenty days back falls in the earlier fortnight, three days back in the recent one.
        fortnight(40 - 20, c.earlierRight);
        fortnight(40 - 3, c.recentRight);
        // Nothing here is right at once, so counting it would spoil a case: "same" would compare 3
        // of 10 with 3 of 5 and come out as better.
        fortnight(40 - 40, 0); // too old to count
        EXPECT_EQ(ProgressStatistics::Compute(store, RecordFilter::all(), m_today).kinds[0].trend, c.trend)
            << c.name;
    }
}

} // namespace
