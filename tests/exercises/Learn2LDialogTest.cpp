// SPDX-License-Identifier: GPL-3.0-or-later
// The unknowns series: what its six generators pose over thousands of draws, its two lines on the board,
// and a series worked through by keys without a single sound.
#include "exercises/Learn2LDialog.h"
#include "exercises/GeneratorHarness.h"
#include "exercises/SeriesHarness.h"

#include <QRegularExpression>
#include <functional>
#include <set>

namespace {

// Judges the six unknowns generators of Learn2LDialog by parsing the two lines they pose and
// working out the answer again from the numbers stated there. UnknownsProbe makes the dialog's
// inner state readable, and each UnknownsRow holds the patterns and arithmetic for one generator,
// which everyDraw puts through thousands of draws without showing the dialog. UnknownsSeries
// instead plays whole series by keys and looks at the painted board; there start() has to come
// before anything that uses the dialog.
class UnknownsProbe : public Learn2LDialog
{
public:
    using Learn2LDialog::Learn2LDialog;

    using Learn2LDialog::AnswerLength;
    using Learn2LDialog::CurrentExercise;
    using Learn2LDialog::DisplayText;
    using Learn2LDialog::ExerciseLineFont;
    using Learn2LDialog::ExerciseText;
    using Learn2LDialog::FirstLineText;
    using Learn2LDialog::FirstLineTop;
    using Learn2LDialog::GenerateExercise;
    using Learn2LDialog::GenerateOnSetup;
    using Learn2LDialog::InputLocked;
    using Learn2LDialog::RightCount;
    using Learn2LDialog::Solution;
    using Learn2LDialog::SolvedText;
};

using Range = GeneratorHarness::Range;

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
    // Works out the expected answer: the sum, the difference, or x itself where a is asked for.
    std::function<int(int x, int y)> solution;
    // x has to stay within this range and, over all draws, take each value in it.
    Range x;
    // Adding: y from 1 to 98 and x + y below the limit. Subtracting: y from 1 to x − 1.
    bool sum;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UnknownsRow. Without it a failure would not print the row by its name.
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
    // The captures are y and then s: " sei a + 3 = 10" gives x = 7 and y = 3.
    return {v[1] - v[0], v[0]};
}
// "sei a - y = d": a is d + y.
std::pair<int, int> fromDifference(const std::vector<int> &v)
{
    // "sei a - 3 = 10" gives x = 13 and y = 3.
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
// The second parameter is there only to fit the signature of the solution field.
int a(int x, int)
{
    return x;
}

const char *const aAndB = R"(^sei a=(\d+) und b=(\d+)$)";
const char *const aIs = R"(^sei a = (\d+)$)";
const char *const askA = R"(^dann a = $)";

// The patterns are anchored at both ends, so spacing counts: the leading space in PlusEquation is
// required. For PlusOneUnknown, "sei a = 7" and "dann a + 5 = " give the numbers 7 and 5, and the
// solution 12.
const UnknownsRow unknownsRows[] = {
    {"PlusTwoUnknowns", 15, aAndB, R"(^dann a \+ b = $)", stated, plus, {1, 98}, true},
    {"MinusTwoUnknowns", 16, aAndB, R"(^dann a - b = $)", stated, minus, {2, 98}, false},
    {"PlusOneUnknown", 17, aIs, R"(^dann a \+ (\d+) = $)", stated, plus, {1, 98}, true},
    {"MinusOneUnknown", 18, aIs, R"(^dann a - (\d+) = $)", stated, minus, {2, 98}, false},
    {"PlusEquation", 19, R"(^ sei a \+ (\d+) = (\d+)$)", askA, fromSum, a, {1, 98}, true},
    {"MinusEquation", 20, R"(^sei a - (\d+) = (\d+)$)", askA, fromDifference, a, {2, 98}, false},
};

struct UnknownsGenerators : ::testing::TestWithParam<UnknownsRow>, GeneratorHarness
{
};

} // namespace

TEST_P(UnknownsGenerators, PoseTheirTextsWithinTheLimit)
{
    const UnknownsRow &row = GetParam();
    UnknownsProbe dialog(QStringLiteral("pimo.bmp"), 3320, 100, 5, row.generator, &settings, nullptr);
    const QRegularExpression first(QString::fromLatin1(row.firstLine));
    const QRegularExpression second(QString::fromLatin1(row.secondLine));
    std::set<int> xs;
    std::set<int> ys;
    // A failed ASSERT leaves only this lambda; everyDraw then sees the fatal failure and stops
    // drawing.
    everyDraw(dialog, [&] {
        const std::string lines =
            (dialog.FirstLineText + QStringLiteral(" / ") + dialog.ExerciseText).toStdString();
        const QRegularExpressionMatch firstMatch = first.match(dialog.FirstLineText);
        const QRegularExpressionMatch secondMatch = second.match(dialog.ExerciseText);
        ASSERT_TRUE(firstMatch.hasMatch()) << lines;
        ASSERT_TRUE(secondMatch.hasMatch()) << lines;
        // Numbers of the first line come before those of the second, the order in which the
        // unknowns functions index them.
        std::vector<int> stated = numbers(firstMatch);
        for (const int number : numbers(secondMatch))
            stated.push_back(number);
        const auto [x, y] = row.unknowns(stated);
        ASSERT_GE(x, row.x.low) << lines;
        ASSERT_LE(x, row.x.high) << lines;
        ASSERT_GE(y, 1) << lines;
        if (row.sum) {
            // The limit passed to the dialog is 100, and the sum has to stay below it.
            ASSERT_LE(x + y, 99) << lines;
        } else {
            ASSERT_LT(y, x) << lines << ": a is always greater than b";
        }
        xs.insert(x);
        ys.insert(y);

        ASSERT_EQ(dialog.Solution, row.solution(x, y)) << lines;
        // Directly after a draw the display holds the bare exercise; the question marks are seen
        // only in a running series.
        EXPECT_EQ(dialog.DisplayText, dialog.ExerciseText);
        EXPECT_EQ(dialog.SolvedText, dialog.ExerciseText + QString::number(dialog.Solution));
        EXPECT_EQ(dialog.AnswerLength, QString::number(dialog.Solution).size());
        EXPECT_FALSE(dialog.GenerateOnSetup);
    });
    // Each kind gets 12000 draws from fixed seeds. The values at the edge hang on a single pair:
    // with sums, x = 98 allows only y = 1. Fewer draws or other seeds may therefore miss one.
    for (int x = row.x.low; x <= row.x.high; ++x)
        EXPECT_TRUE(xs.count(x)) << "a never " << x;
    // With sums y reaches 98, beside x = 1; with differences it ends at 97, beside x = 98.
    for (int y = 1; y <= (row.sum ? 98 : row.x.high - 1); ++y)
        EXPECT_TRUE(ys.count(y)) << "never " << y;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, UnknownsGenerators, ::testing::ValuesIn(unknownsRows),
                         GeneratorHarness::nameOf<UnknownsRow>);

TEST(UnknownsGeneratorLimits, NoDrawThatPassesPosesNothingInsteadOfHanging)
{
    GeneratorHarness harness;
    // With a limit of 2 both numbers are always 1: their sum reaches the limit, a never exceeds b.
    const GeneratorHarness::AtLimit rows[] = {
        {"PlusAtLimit2", 15, 2},  {"MinusAtLimit2", 16, 2},      {"EquationAtLimit2", 19, 2},
        {"NoGenerator", 21, 100}, {"NoGeneratorBelow", 14, 100},
    };
    for (const GeneratorHarness::AtLimit &row : rows) {
        SCOPED_TRACE(row.name);
        UnknownsProbe dialog(QStringLiteral("pimo.bmp"), 3320, row.limit, 5, row.generator, &harness.settings,
                             nullptr);
        // That this call returns at all is part of the test.
        dialog.GenerateExercise();
        EXPECT_TRUE(dialog.FirstLineText.isEmpty());
        EXPECT_TRUE(dialog.ExerciseText.isEmpty());
        EXPECT_EQ(dialog.AnswerLength, 0);
        EXPECT_FALSE(dialog.GenerateOnSetup);
    }
}

namespace {

struct UnknownsSeries : SeriesHarness<UnknownsProbe>
{
    // Hides the base's start(), hence the qualified call. The defaults give five exercises of the
    // kind " sei a + y = s" with a limit of 100.
    void start(qint16 count = 5, qint16 generator = 19) { SeriesHarness::start(generator, 100, count, 3327); }
    // Where the board holds text in the exercise colour (red) between the rows fromY and toY.
    QRect ink(int fromY, int toY) const
    {
        return inkBounds(
            dialog->BackingImage(),
            [](const QColor &c) { return c.red() > 100 && c.green() == 0 && c.blue() == 0; }, fromY, toY);
    }
};

} // namespace

TEST_F(UnknownsSeries, PlaysNoSoundInAnyStep)
{
    struct Row
    {
        const char *name;
        // The wrong-answer dialog's answer after a wrong try: Return for "&Nochmal", Escape for "&Lösen";
        // none for a series answered right.
        Qt::Key wrongTry;
        // The modal dialogs expected, in order. The picture still comes after a wrong try put
        // right, but not after a solution that was shown.
        QStringList seen;
    };
    const Row rows[] = {
        {"WrongThenAgain", Qt::Key_Return, {QStringLiteral("NotCorrect"), QStringLiteral("ShowPict")}},
        {"WrongThenSolve", Qt::Key_Escape, {QStringLiteral("NotCorrect")}},
        {"PerfectSeriesWithPicture", Qt::Key_unknown, {QStringLiteral("ShowPict")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        profile(0, "[Bilder]\r\nAnzahl=1\r\nBild1=schueler.bmp\r\n");
        // All rows share one fixture, so sounds from an earlier row must not count here.
        sounds.played.clear();
        // With a single exercise, the next step after it is already the end of the series.
        start(1);
        ModalAnswerer modals(dialog.get());
        if (row.wrongTry != Qt::Key_unknown) {
            type(wrong());
            // Has to be set up before enter(), which brings up the dialog that this key answers.
            modals.thenKey(row.wrongTry);
            enter();
            if (row.wrongTry == Qt::Key_Escape) {
                EXPECT_EQ(dialog->DisplayText, dialog->SolvedText) << "the solution is shown";
                EXPECT_TRUE(dialog->InputLocked);
                EXPECT_EQ(okText(), Next);
            } else {
                EXPECT_EQ(answerPart(), wrong()) << "the digits stay";
                // The wrong digits are still in the answer and have to go before the right ones
                // are typed.
                for (int digit = 0; digit < dialog->AnswerLength; ++digit)
                    key(Qt::Key_Backspace);
            }
        }
        // After "&Lösen" the button already offers the next step, so there is nothing left to
        // answer.
        if (okText() != Next) {
            type(right());
            enter();
        }
        modals.thenKey(Qt::Key_Return); // the picture's OK
        enter();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(modals.seen, row.seen);
        EXPECT_TRUE(sounds.played.isEmpty()) << sounds.names().join(u' ').toStdString();
    }
}

TEST_F(UnknownsSeries, OkOnANewExerciseJudgesAnEmptyAnswer)
{
    start();
    type(right());
    // The first Enter has the answer judged, the second moves on to the next exercise.
    enter();
    enter();
    ASSERT_EQ(dialog->CurrentExercise, 2);
    EXPECT_EQ(answerPart(), QString(dialog->AnswerLength, u'?'));
    ModalAnswerer modals(dialog.get());
    modals.thenKey(Qt::Key_Return);
    enter();
    EXPECT_EQ(modals.seen, QStringList{QStringLiteral("NotCorrect")}) << "never the answer of the last one";
    // Still the one from the first exercise: the empty answer adds nothing.
    EXPECT_EQ(dialog->RightCount, 1);
}

TEST_F(UnknownsSeries, AnswerShowsOneQuestionMarkPerDigitAndOtherKeysChangeNothing)
{
    // Far more exercises than the 40 played, so the series does not end within the loop.
    start(200);
    std::set<int> lengths;
    for (int exercise = 0; exercise < 40; ++exercise) {
        EXPECT_EQ(dialog->DisplayText, QStringLiteral("dann a = ") + QString(dialog->AnswerLength, u'?'));
        lengths.insert(dialog->AnswerLength);
        type(QStringLiteral("x<+ "));
        EXPECT_EQ(answerPart(), QString(dialog->AnswerLength, u'?'));
        type(right());
        enter();
        enter();
    }
    // The answer is a, from 1 to 98, so both one and two digits have to turn up.
    EXPECT_EQ(lengths, (std::set<int>{1, 2}));
}

TEST_F(UnknownsSeries, NextExerciseLeavesNothingOfEitherOldLine)
{
    // Long and short lines one after another; each new pair must look as a repaint from scratch shows it.
    blackPicture();
    for (const qint16 generator : {qint16(15), qint16(20)}) {
        SCOPED_TRACE(generator);
        start(30, generator);
        // Stops at 29 so that each pass moves to another exercise and never past the thirtieth.
        for (int exercise = 1; exercise < 30; ++exercise) {
            type(right());
            enter();
            enter();
            // A copy of its own, taken before repainted() draws the board again.
            const QImage shown = dialog->BackingImage().copy();
            ASSERT_EQ(repainted(), shown) << dialog->FirstLineText.toStdString();
        }
    }
}

TEST_F(UnknownsSeries, TwoLinesInTheSmallerFontTheFirstCentredOnItsOwn)
{
    start(5, 15);
    EXPECT_EQ(dialog->FirstLineTop, 105);
    const QFontMetrics metrics(dialog->ExerciseLineFont.font());
    EXPECT_LE(metrics.height(), 26) << "the smaller font";
    // The two bands meet at 130, so each one measures a single line.
    const QRect first = ink(100, 130);
    const QRect second = ink(130, 170);
    ASSERT_FALSE(first.isEmpty()) << "no first line";
    ASSERT_FALSE(second.isEmpty()) << "no second line";
    EXPECT_GE(first.top(), 105);
    EXPECT_GE(second.top(), 130);
    const int width = dialog->BackingImage().width();
    // For centred ink, left plus right comes to about the width: 200 and 439 on a board 640 wide
    // make 639. A shift by one pixel changes the sum by two, so 8 allows about four pixels.
    EXPECT_NEAR(first.left() + first.right(), width, 8) << "the first line centred on its own width";
    EXPECT_NEAR(second.left() + second.right(), width, 8);
}

TEST_F(UnknownsSeries, PraiseStaysTheSameOverRepaints)
{
    // Three different texts, so that a praise picked anew at a repaint could show up as a change.
    profile(3, "[Lobe]\r\nAnzahl=3\r\nLob1=Toll!\r\nLob2=Prima!\r\nLob3=Super!\r\n");
    start();
    type(right());
    enter();
    EXPECT_FALSE(praiseKeptOverRepaints().isEmpty());
}
