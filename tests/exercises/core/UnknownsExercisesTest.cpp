// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises with letters: what their six generators pose over thousands of draws.
#include "exercises/core/GeneratorDraws.h"

#include <QRegularExpression>
#include <functional>
#include <set>

namespace {

using Range = GeneratorDraws::Range;

struct UnknownsRow
{
    const char *name;
    qint16 generator;
    // The first line; its captures are the numbers it states.
    const char *firstLine;
    // The second line; its captures come after those of the first.
    const char *secondLine;
    // x (the value of a) and y from the numbers stated.
    std::function<std::pair<int, int>(const std::vector<int> &)> unknowns;
    std::function<int(int x, int y)> solution;
    Range x;
    // Adding: y from 1 to 98 and x + y below the limit. Subtracting: y from 1 to x − 1.
    bool sum;
};

void PrintTo(const UnknownsRow &row, std::ostream *os)
{
    *os << row.name;
}

std::pair<int, int> stated(const std::vector<int> &v)
{
    return {v[0], v[1]};
}
// " sei a + y = s": a is s − y.
std::pair<int, int> fromSum(const std::vector<int> &v)
{
    return {v[1] - v[0], v[0]};
}
// "sei a - y = d": a is d + y.
std::pair<int, int> fromDifference(const std::vector<int> &v)
{
    return {v[1] + v[0], v[0]};
}
int plus(int x, int y)
{
    return x + y;
}
int minus(int x, int y)
{
    return x - y;
}
int a(int x, int)
{
    return x;
}

const char *const aAndB = R"(^sei a=(\d+) und b=(\d+)$)";
const char *const aIs = R"(^sei a = (\d+)$)";
const char *const askA = R"(^dann a = $)";

const UnknownsRow unknownsRows[] = {
    {"PlusTwoUnknowns", 15, aAndB, R"(^dann a \+ b = $)", stated, plus, {1, 98}, true},
    {"MinusTwoUnknowns", 16, aAndB, R"(^dann a - b = $)", stated, minus, {2, 98}, false},
    {"PlusOneUnknown", 17, aIs, R"(^dann a \+ (\d+) = $)", stated, plus, {1, 98}, true},
    {"MinusOneUnknown", 18, aIs, R"(^dann a - (\d+) = $)", stated, minus, {2, 98}, false},
    {"PlusEquation", 19, R"(^ sei a \+ (\d+) = (\d+)$)", askA, fromSum, a, {1, 98}, true},
    {"MinusEquation", 20, R"(^sei a - (\d+) = (\d+)$)", askA, fromDifference, a, {2, 98}, false},
};

struct UnknownsGenerators : ::testing::TestWithParam<UnknownsRow>, GeneratorDraws
{
};

} // namespace

TEST_P(UnknownsGenerators, PoseTheirTextsWithinTheLimit)
{
    const UnknownsRow &row = GetParam();
    const QRegularExpression first(QString::fromLatin1(row.firstLine));
    const QRegularExpression second(QString::fromLatin1(row.secondLine));
    std::set<int> xs;
    std::set<int> ys;
    everyDraw(row.generator, 100, [&](const Exercise &exercise) {
        const std::string lines =
            (exercise.FirstLineText + QStringLiteral(" / ") + exercise.DisplayText).toStdString();
        const QRegularExpressionMatch firstMatch = first.match(exercise.FirstLineText);
        const QRegularExpressionMatch secondMatch = second.match(exercise.DisplayText);
        ASSERT_TRUE(firstMatch.hasMatch()) << lines;
        ASSERT_TRUE(secondMatch.hasMatch()) << lines;
        std::vector<int> stated = numbers(firstMatch);
        for (const int number : numbers(secondMatch))
            stated.push_back(number);
        const auto [x, y] = row.unknowns(stated);
        ASSERT_GE(x, row.x.low) << lines;
        ASSERT_LE(x, row.x.high) << lines;
        ASSERT_GE(y, 1) << lines;
        if (row.sum) {
            ASSERT_LE(x + y, 99) << lines;
        } else {
            ASSERT_LT(y, x) << lines << ": a is always greater than b";
        }
        xs.insert(x);
        ys.insert(y);

        ASSERT_EQ(exercise.Solution, row.solution(x, y)) << lines;
        EXPECT_EQ(exercise.Kind, Exercise::Line::Two);
        EXPECT_EQ(exercise.SolvedText, exercise.DisplayText + QString::number(exercise.Solution));
        EXPECT_EQ(exercise.AnswerLength, QString::number(exercise.Solution).size());
    });
    for (int x = row.x.low; x <= row.x.high; ++x)
        EXPECT_TRUE(xs.count(x)) << "a never " << x;
    for (int y = 1; y <= (row.sum ? 98 : row.x.high - 1); ++y)
        EXPECT_TRUE(ys.count(y)) << "never " << y;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, UnknownsGenerators, ::testing::ValuesIn(unknownsRows),
                         GeneratorDraws::nameOf<UnknownsRow>);

TEST(UnknownsGeneratorLimits, NoDrawThatPassesPosesNothingInsteadOfHanging)
{
    // With a limit of 2 both numbers are always 1: their sum reaches the limit, a never exceeds b.
    const GeneratorDraws::AtLimit rows[] = {
        {"PlusAtLimit2", 15, 2},
        {"MinusAtLimit2", 16, 2},
        {"EquationAtLimit2", 19, 2},
        {"NoGeneratorBelow", 14, 100},
    };
    for (const GeneratorDraws::AtLimit &row : rows) {
        SCOPED_TRACE(row.name);
        Draw draw(1);
        const Exercise exercise = GeneratorTable::Make(row.generator, row.limit, draw);
        EXPECT_TRUE(exercise.FirstLineText.isEmpty());
        EXPECT_TRUE(exercise.DisplayText.isEmpty());
        EXPECT_EQ(exercise.AnswerLength, 0);
    }
}
