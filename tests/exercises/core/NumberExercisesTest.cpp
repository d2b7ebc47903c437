// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise generators with the limits the commands pass and the smallest limits a child may type:
// thousands of draws per seed, each checked against what its kind may pose.
#include "exercises/core/GeneratorDraws.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

using Range = GeneratorDraws::Range;

// One generator at one limit, with what may come of it: the test matches each drawn text against
// Pattern, feeds the captured numbers to Value and holds the result against the exercise's
// Solution. rows() fills the fields by position, so a new field belongs at the end, with a
// default, or the existing rows shift.
struct GeneratorRow
{
    const char *Name;
    qint16 Generator;
    qint16 Limit;
    // The whole exercise text; the captures are the operands.
    const char *Pattern;
    // The number the text asks for, from its operands.
    std::function<int(const std::vector<int> &)> Value;
    // One range per capture of Pattern, in the same order; a differing count fails the test.
    std::vector<Range> Operands;
    // Every solution of this range, in steps of step, is posed, and no other.
    Range Solutions;
    // Counted from Solutions.Low: the row for Multiplication allows 7, 14, 21 and so on up to 63.
    int Step;
    // Operands are multiples of this.
    int OperandStep = 1;
    // The rarest sums of three numbers below 99 come too seldom to wait for them all.
    bool EverySolution = true;
};

void PrintTo(const GeneratorRow &row, std::ostream *os)
{
    *os << row.Name;
}

const char *const plus = R"(^(\d+) \+ (\d+) = $)";
const char *const minus = R"(^(\d+) - (\d+) = $)";
const char *const longPlus = R"(^(\d+)\+(\d+)\+(\d+) = $)";
const char *const longMinus = R"(^(\d+)-(\d+)-(\d+) = $)";
// The 1 is not captured, so the text yields a single operand, and next and previous read only
// v[0].
const char *const successor = R"(^(\d+) \+ 1 = $)";
const char *const predecessor = R"(^(\d+) - 1 = $)";

int sum(const std::vector<int> &v)
{
    int s = 0;
    for (const int x : v)
        s += x;
    return s;
}
// Takes the later operands from the first: 9-3-2 gives 4. Needs at least one operand.
int difference(const std::vector<int> &v)
{
    int d = v[0];
    for (size_t i = 1; i < v.size(); ++i)
        d -= v[i];
    return d;
}
int next(const std::vector<int> &v)
{
    return v[0] + 1;
}
int previous(const std::vector<int> &v)
{
    return v[0] - 1;
}

// Operand ranges from "What the kinds produce"; the solution ranges are exact.
std::vector<GeneratorRow> rows()
{
    std::vector<GeneratorRow> r;
    // The limit itself is never reached: 3 leaves only 1 + 1 = 2, and 10 allows sums from 2 to 9.
    for (const qint16 l :
         {qint16(6), qint16(10), qint16(21), qint16(3), qint16(99)}) // 6, 10; preset, smallest, largest typed
        r.push_back({"Plus", 2, l, plus, sum, {{1, l - 2}, {1, l - 2}}, {2, l - 1}, 1});
    // For the limits 1 and 2, l - 2 falls below 1; qMax then keeps the range at the one exercise 1
    // + 1 = 2 instead of an empty one.
    for (const qint16 l : {qint16(10), qint16(20), qint16(1), qint16(2), qint16(99)})
        r.push_back({"Successor", 3, l, successor, next, {{1, qMax(1, l - 2)}}, {2, qMax(2, l - 1)}, 1});
    for (const qint16 l : {qint16(10), qint16(20), qint16(4), qint16(99)})
        r.push_back({"LongPlus",
                     4,
                     l,
                     longPlus,
                     sum,
                     {{1, l - 3}, {1, l - 3}, {1, l - 3}},
                     {3, l - 1},
                     1,
                     1,
                     l < 99});
    // The ranges of this row are fixed and do not follow the limit. Operand ranges are outer
    // bounds only: with a sum of at most 19 neither operand gets past 18, while each solution from
    // 11 to 19 has to turn up.
    r.push_back({"PlusBetween10And20", 5, 0, plus, sum, {{1, 18}, {1, 19}}, {11, 19}, 1});
    r.push_back({"PlusMultiplesOf10", 6, 10, plus, sum, {{10, 980}, {10, 990}}, {20, 990}, 10, 10});
    for (const qint16 l : {qint16(6), qint16(10), qint16(3), qint16(99)})
        r.push_back({"Minus", 8, l, minus, difference, {{2, l - 1}, {1, l - 2}}, {1, l - 2}, 1});
    for (const qint16 l : {qint16(10), qint16(20), qint16(1), qint16(99)})
        r.push_back(
            {"Predecessor", 9, l, predecessor, previous, {{1, qMax(1, l - 2)}}, {0, qMax(0, l - 3)}, 1});
    // Both numbers taken away are at least 1, so at limit 6 only 3-1-1 = 1 is left; at 10 the
    // first number is 3 to 7 and the solution 1 to 5.
    for (const qint16 l : {qint16(10), qint16(20), qint16(6), qint16(99)})
        r.push_back({"LongMinus",
                     10,
                     l,
                     longMinus,
                     difference,
                     {{3, l - 3}, {1, l - 5}, {1, l - 5}},
                     {1, l - 5},
                     1,
                     1,
                     l < 99});
    r.push_back({"MinusBetween10And20", 11, 100, minus, difference, {{11, 19}, {1, 9}}, {10, 18}, 1});
    r.push_back(
        {"MinusMultiplesOf10", 12, 100, minus, difference, {{20, 990}, {10, 980}}, {10, 980}, 10, 10});
    r.push_back({"Multiplication",
                 0,
                 7,
                 R"(^(\d+) X (\d+) = $)",
                 [](const std::vector<int> &v) { return v[0] * v[1]; },
                 {{1, 9}, {7, 7}},
                 {7, 63},
                 7});
    r.push_back({"Division",
                 1,
                 7,
                 R"(^(\d+) : (\d+) = $)",
                 [](const std::vector<int> &v) { return v[0] / v[1]; },
                 {{7, 63}, {7, 7}},
                 {1, 9},
                 1});
    return r;
}

// GoogleTest wants unique names made of letters, digits and underscores. The limit tells rows of
// the same Name apart: PlusLimit6, PlusLimit10.
std::string rowName(const ::testing::TestParamInfo<GeneratorRow> &info)
{
    return std::string(info.param.Name) + "Limit" + std::to_string(info.param.Limit);
}

struct Generators : ::testing::TestWithParam<GeneratorRow>, GeneratorDraws
{
};

} // namespace

TEST_P(Generators, PoseOnlyWhatTheirKindAllows)
{
    const GeneratorRow &row = GetParam();
    const QRegularExpression pattern(QString::fromLatin1(row.Pattern));
    std::set<int> posed;
    // A failed ASSERT in the lambda leaves only the lambda, not the test body, so the check after
    // the draws still runs.
    EveryDraw(row.Generator, row.Limit, [&](const Exercise &exercise) {
        const std::string text = exercise.DisplayText.toStdString();
        const QRegularExpressionMatch match = pattern.match(exercise.DisplayText);
        ASSERT_TRUE(match.hasMatch()) << "text \"" << text << "\"";
        const std::vector<int> operands = Numbers(match);
        // Must come before the loop and before Value, which both index by position.
        ASSERT_EQ(operands.size(), row.Operands.size());
        for (size_t i = 0; i < operands.size(); ++i) {
            EXPECT_GE(operands[i], row.Operands[i].Low) << text;
            EXPECT_LE(operands[i], row.Operands[i].High) << text;
            EXPECT_EQ(operands[i] % row.OperandStep, 0) << text;
        }
        const int solution = exercise.Solution;
        ASSERT_EQ(solution, row.Value(operands)) << text;
        ASSERT_GE(solution, row.Solutions.Low) << text;
        ASSERT_LE(solution, row.Solutions.High) << text;
        ASSERT_EQ((solution - row.Solutions.Low) % row.Step, 0) << text;
        posed.insert(solution);

        EXPECT_EQ(exercise.SolvedText, exercise.DisplayText + QString::number(solution));
        EXPECT_EQ(exercise.AnswerLength, QString::number(solution).size());
        EXPECT_EQ(exercise.Kind, Exercise::Line::One);
    });
    // Goes from Low to High by Step, so 20, 30 and on to 990 for the sums of tens. With
    // EverySolution false the condition fails at once and nothing is checked here.
    for (int value = row.Solutions.Low; row.EverySolution && value <= row.Solutions.High; value += row.Step)
        EXPECT_TRUE(posed.count(value)) << "solution " << value << " never posed";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Generators, ::testing::ValuesIn(rows()), rowName);

TEST(NumberExercises, SolvedTextFollowsTheExerciseDirectly)
{
    // Find 7 + 5 among the draws of "Plusaufgaben bis 20".
    Draw draw(1);
    Exercise exercise;
    // One Draw runs through the whole loop; a new one with the same seed would pose the same
    // exercise each time. After 10000 misses the loop ends and the ASSERT below reports it.
    for (int i = 0; i < 10000 && exercise.DisplayText != QStringLiteral("7 + 5 = "); ++i)
        exercise = GeneratorTable::Make(2, 20, draw);
    ASSERT_EQ(exercise.DisplayText, QStringLiteral("7 + 5 = "));
    EXPECT_EQ(exercise.SolvedText, QStringLiteral("7 + 5 = 12"));
    EXPECT_EQ(exercise.AnswerLength, 2);
}
