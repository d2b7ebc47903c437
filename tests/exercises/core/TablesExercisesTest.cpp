// SPDX-License-Identifier: GPL-3.0-or-later
// The times tables and dividing: 100 000 draws of each kind, checked for the signs German schools write,
// the ranges of their numbers, the solution, a single row's round of ten factors and the mixed kind's
// shares.
#include "exercises/core/Draw.h"
#include "exercises/core/GeneratorTable.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

constexpr int kDraws = 100000;
const QRegularExpression timesPattern(QStringLiteral("^(\\d+) \u00B7 (\\d+) = $"));
const QRegularExpression divisionPattern(QStringLiteral("^(\\d+) : (\\d+) = $"));

struct Row
{
    const char *Name;
    qint16 Generator;
    qint16 Limit;
    // The row or divisor: the limit for a single one, else 2 to 9.
    int LowRow;
    int HighRow;
    // Shares of times exercises among all, in percent.
    int LowTimesShare;
    int HighTimesShare;
    // A single row goes through all ten factors before any comes again.
    bool RoundsOfTen;
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.Name;
}

class TablesTest : public testing::TestWithParam<Row>
{
};

TEST_P(TablesTest, PosesWhatItsKindPromises)
{
    const Row &row = GetParam();
    Draw draw(4711);
    int times = 0;
    std::map<int, int> rows;
    std::set<int> round;
    for (int i = 0; i < kDraws; ++i) {
        const Exercise exercise = GeneratorTable::Make(row.Generator, row.Limit, draw);
        SCOPED_TRACE(exercise.DisplayText.toStdString());
        ASSERT_TRUE(exercise.IsPosed());
        ASSERT_EQ(exercise.Kind, Exercise::Line::One);
        int factor = 0;
        int tableRow = 0;
        if (const QRegularExpressionMatch m = timesPattern.match(exercise.DisplayText); m.hasMatch()) {
            ++times;
            factor = m.captured(1).toInt();
            tableRow = m.captured(2).toInt();
            ASSERT_EQ(exercise.Solution, factor * tableRow);
        } else if (const QRegularExpressionMatch d = divisionPattern.match(exercise.DisplayText);
                   d.hasMatch()) {
            tableRow = d.captured(2).toInt();
            const int dividend = d.captured(1).toInt();
            ASSERT_EQ(dividend % tableRow, 0) << "every division comes out even";
            factor = dividend / tableRow;
            ASSERT_EQ(exercise.Solution, factor);
        } else {
            FAIL() << "neither times nor division";
        }
        ASSERT_GE(factor, 1);
        ASSERT_LE(factor, 10);
        ASSERT_GE(tableRow, row.LowRow);
        ASSERT_LE(tableRow, row.HighRow);
        ASSERT_EQ(exercise.Answer(), QString::number(exercise.Solution));
        ASSERT_TRUE(exercise.IsAnsweredBy(exercise.Answer()));
        ++rows[tableRow];
        if (row.RoundsOfTen) {
            ASSERT_TRUE(round.insert(factor).second) << "factor " << factor << " twice in one round";
            if (round.size() == 10)
                round.clear();
        }
    }
    EXPECT_EQ(int(rows.size()), row.HighRow - row.LowRow + 1) << "every row comes";
    const int share = times * 100 / kDraws;
    EXPECT_GE(share, row.LowTimesShare);
    EXPECT_LE(share, row.HighTimesShare);
}

const Row rows[] = {
    {"TimesRowOfSeven", 25, 7, 7, 7, 100, 100, true},
    {"TimesRowOfOne", 25, 1, 1, 1, 100, 100, true},
    {"TimesRowOfTen", 25, 10, 10, 10, 100, 100, true},
    {"TimesMixed", 26, 10, 2, 9, 100, 100, false},
    {"DivisionByThree", 27, 3, 3, 3, 0, 0, true},
    {"DivisionByOne", 27, 1, 1, 1, 0, 0, true},
    {"DivisionMixed", 28, 10, 2, 9, 0, 0, false},
    {"TimesOrDivisionAboutHalfEach", 29, 10, 2, 9, 48, 52, false},
};

INSTANTIATE_TEST_SUITE_P(Generators, TablesTest, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row> &info) {
                             return std::string(info.param.Name);
                         });

TEST(Tables, ARowStartsANewRoundForEverySeries)
{
    // Each series draws from its own seed, so two series of the same row start in different orders.
    std::set<QString> firstExercises;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        Draw draw(seed);
        firstExercises.insert(GeneratorTable::Make(25, 7, draw).DisplayText);
    }
    EXPECT_GT(firstExercises.size(), 3u);
}

TEST(Tables, DealingAnotherSizeStartsAFreshRound)
{
    Draw draw(99);
    for (int i = 0; i < 3; ++i)
        draw.Deal(10);
    std::set<qint16> cards;
    for (int i = 0; i < 4; ++i)
        cards.insert(draw.Deal(4));
    EXPECT_EQ(cards, (std::set<qint16>{1, 2, 3, 4}));
}

} // namespace
