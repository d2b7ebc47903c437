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
    const char *Name;
    qint16 Generator;
    // The first line; its captures are the numbers it states.
    const char *FirstLine;
    // The second line; its captures come after those of the first.
    const char *SecondLine;
    // x (the value of a) and y from the numbers stated.
    std::function<std::pair<int, int>(const std::vector<int> &)> Unknowns;
    std::function<int(int x, int y)> Solution;
    Range X;
    // Adding: y from 1 to 98 and x + y below the limit. Subtracting: y from 1 to x − 1.
    bool Sum;
};

void PrintTo(const UnknownsRow &row, std::ostream *os)
{
    *os << row.Name;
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
    const QRegularExpression first(QString::fromLatin1(row.FirstLine));
    const QRegularExpression second(QString::fromLatin1(row.SecondLine));
    std::set<int> xs;
    std::set<int> ys;
    EveryDraw(row.Generator, 100, [&](const Exercise &exercise) {
        const std::string lines =
            (exercise.FirstLineText + QStringLiteral(" / ") + exercise.DisplayText).toStdString();
        const QRegularExpressionMatch firstMatch = first.match(exercise.FirstLineText);
        const QRegularExpressionMatch secondMatch = second.match(exercise.DisplayText);
        ASSERT_TRUE(firstMatch.hasMatch()) << lines;
        ASSERT_TRUE(secondMatch.hasMatch()) << lines;
        std::vector<int> stated = Numbers(firstMatch);
        for (const int number : Numbers(secondMatch))
            stated.push_back(number);
        const auto [x, y] = row.Unknowns(stated);
        ASSERT_GE(x, row.X.Low) << lines;
        ASSERT_LE(x, row.X.High) << lines;
        ASSERT_GE(y, 1) << lines;
        if (row.Sum) {
            ASSERT_LE(x + y, 99) << lines;
        } else {
            ASSERT_LT(y, x) << lines << ": a is always greater than b";
        }
        xs.insert(x);
        ys.insert(y);

        ASSERT_EQ(exercise.Solution, row.Solution(x, y)) << lines;
        EXPECT_EQ(exercise.Kind, Exercise::Line::Two);
        EXPECT_EQ(exercise.SolvedText, exercise.DisplayText + QString::number(exercise.Solution));
        EXPECT_EQ(exercise.AnswerLength, QString::number(exercise.Solution).size());
    });
    for (int x = row.X.Low; x <= row.X.High; ++x)
        EXPECT_TRUE(xs.count(x)) << "a never " << x;
    for (int y = 1; y <= (row.Sum ? 98 : row.X.High - 1); ++y)
        EXPECT_TRUE(ys.count(y)) << "never " << y;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, UnknownsGenerators, ::testing::ValuesIn(unknownsRows),
                         GeneratorDraws::NameOf<UnknownsRow>);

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
        SCOPED_TRACE(row.Name);
        Draw draw(1);
        const Exercise exercise = GeneratorTable::Make(row.Generator, row.Limit, draw);
        EXPECT_TRUE(exercise.FirstLineText.isEmpty());
        EXPECT_TRUE(exercise.DisplayText.isEmpty());
        EXPECT_EQ(exercise.AnswerLength, 0);
    }
}
