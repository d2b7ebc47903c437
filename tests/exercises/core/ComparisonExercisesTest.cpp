// SPDX-License-Identifier: GPL-3.0-or-later
// The comparisons: what their generators pose over thousands of draws.
#include "exercises/core/GeneratorDraws.h"

#include <QRegularExpression>
#include <functional>
#include <set>

namespace {

using Range = GeneratorDraws::Range;

struct ComparisonRow
{
    const char *Name;
    qint16 Generator;
    qint16 Limit;
    // The line as drawn; the captures are the operands, the left side's first.
    const char *Pattern;
    // The values of the left and the right side from the operands.
    std::function<std::pair<int, int>(const std::vector<int> &)> Sides;
    // Every value of each range, in steps of step, is drawn, and no other.
    std::vector<Range> Operands;
    int Step;
    // What else the kind never poses, when it is more than two equal sides.
    const char *Rule = nullptr;
    std::function<bool(const std::vector<int> &)> Holds = nullptr;
};

void PrintTo(const ComparisonRow &row, std::ostream *os)
{
    *os << row.Name;
}

std::pair<int, int> numbers(const std::vector<int> &v)
{
    return {v[0], v[1]};
}
std::pair<int, int> sums(const std::vector<int> &v)
{
    return {v[0] + v[1], v[2] + v[3]};
}
std::pair<int, int> sumAndDifference(const std::vector<int> &v)
{
    return {v[0] + v[1], v[2] - v[3]};
}
bool termsDiffer(const std::vector<int> &v)
{
    return v[0] != v[1] && v[2] != v[3];
}

const char *const twoNumbers = R"(^(\d+) \? (\d+)$)";

const ComparisonRow comparisonRows[] = {
    {"TwoNumbersBelow10", 21, 10, twoNumbers, numbers, {{1, 8}, {1, 9}}, 1},
    {"TwoNumbersBelow20", 21, 20, twoNumbers, numbers, {{1, 18}, {1, 19}}, 1},
    {"MultiplesOf10", 22, 10, twoNumbers, numbers, {{10, 80}, {10, 90}}, 10},
    {"TwoNumbersBelow100", 21, 100, twoNumbers, numbers, {{1, 98}, {1, 99}}, 1},
    {"TwoSums",
     23,
     100,
     R"(^(\d+)\+(\d+) \? (\d+)\+(\d+)$)",
     sums,
     {{1, 98}, {1, 99}, {1, 99}, {1, 99}},
     1,
     "no sum of two equal terms",
     termsDiffer},
    {"SumWithDifference",
     24,
     100,
     R"(^(\d+)\+(\d+) \? (\d+)-(\d+)$)",
     sumAndDifference,
     {{1, 98}, {1, 99}, {2, 99}, {1, 98}},
     1,
     "no equal terms, and the difference is above 0",
     [](const std::vector<int> &v) { return termsDiffer(v) && v[2] - v[3] > 0; }},
};

struct ComparisonGenerators : ::testing::TestWithParam<ComparisonRow>, GeneratorDraws
{
};

} // namespace

TEST_P(ComparisonGenerators, PoseTwoDifferentSidesInTheirRanges)
{
    const ComparisonRow &row = GetParam();
    const QRegularExpression pattern(QString::fromLatin1(row.Pattern));
    std::vector<std::set<int>> drawn(row.Operands.size());
    EveryDraw(row.Generator, row.Limit, [&](const Exercise &exercise) {
        const std::string line = exercise.DisplayText.toStdString();
        const QRegularExpressionMatch match = pattern.match(exercise.DisplayText);
        ASSERT_TRUE(match.hasMatch()) << line;
        const std::vector<int> operands = Numbers(match);
        ASSERT_EQ(operands.size(), row.Operands.size()) << line;
        for (size_t i = 0; i < operands.size(); ++i) {
            EXPECT_GE(operands[i], row.Operands[i].Low) << line;
            EXPECT_LE(operands[i], row.Operands[i].High) << line;
            EXPECT_EQ(operands[i] % row.Step, 0) << line;
            drawn[i].insert(operands[i]);
        }
        const auto [left, right] = row.Sides(operands);
        ASSERT_NE(left, right) << line;
        if (row.Holds) {
            ASSERT_TRUE(row.Holds(operands)) << row.Rule << ": " << line;
        }
        EXPECT_EQ(exercise.Solution, left > right ? 1 : 0) << line;

        // The left text ends in the slot; the line adds a blank and the right side.
        EXPECT_TRUE(exercise.SolvedText.endsWith(QStringLiteral(" ?"))) << line;
        EXPECT_TRUE(exercise.DisplayText.startsWith(exercise.SolvedText + u' ')) << line;
        EXPECT_EQ(exercise.AnswerLength, 1);
        EXPECT_EQ(exercise.Kind, Exercise::Line::Comparison);
    });
    for (size_t i = 0; i < row.Operands.size(); ++i) {
        for (int value = row.Operands[i].Low; value <= row.Operands[i].High; value += row.Step)
            EXPECT_TRUE(drawn[i].count(value)) << "operand " << i + 1 << " never " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ComparisonGenerators, ::testing::ValuesIn(comparisonRows),
                         GeneratorDraws::NameOf<ComparisonRow>);

TEST(ComparisonGeneratorLimits, NoDrawThatCanDifferPosesNothingInsteadOfHanging)
{
    // With a limit of 2 every draw is 1: the two sides, or the two terms, are always equal.
    const GeneratorDraws::AtLimit rows[] = {
        {"TwoNumbers", 21, 2},        {"MultiplesOf10", 22, 2},      {"TwoSums", 23, 2},
        {"SumWithDifference", 24, 2}, {"NoGeneratorAbove", 33, 100},
    };
    for (const GeneratorDraws::AtLimit &row : rows) {
        SCOPED_TRACE(row.Name);
        Draw draw(1);
        const Exercise exercise = GeneratorTable::Make(row.Generator, row.Limit, draw);
        EXPECT_TRUE(exercise.DisplayText.isEmpty());
        EXPECT_TRUE(exercise.SolvedText.isEmpty());
        EXPECT_EQ(exercise.AnswerLength, 0) << "no symbol can be entered";
    }
}
