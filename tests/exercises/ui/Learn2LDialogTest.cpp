// SPDX-License-Identifier: GPL-3.0-or-later
// The unknowns series: its two lines on the board, and a series worked through by keys without a single
// sound.
#include "exercises/ui/Learn2LDialog.h"
#include "exercises/ui/SeriesHarness.h"

#include <QRegularExpression>
#include <functional>
#include <set>

namespace {

// Works through series with an unknown, which stand on the board as two lines: the exercise, and
// below it "dann a = " with the answer. The tests type a whole answer with Right or Wrong, press
// Enter to judge it and Enter again to move on. They check the text and the ink of both lines,
// compare the board with a fresh repaint, and make sure that wrong answers, solutions and rewards
// stay silent.
class UnknownsProbe : public Learn2LDialog
{
public:
    using Learn2LDialog::DisplayText;
    using Learn2LDialog::ExerciseLineFont;
    using Learn2LDialog::FirstLineText;
    using Learn2LDialog::FirstLineTop;
    using Learn2LDialog::GenerateOnSetup;
    using Learn2LDialog::Learn2LDialog;
    using Learn2LDialog::SolvedText;
};

} // namespace

namespace {

struct UnknownsSeries : SeriesHarness<UnknownsProbe>
{
    void StartWith(qint16 count = 5, qint16 generator = 19)
    {
        // Limit and title are fixed for the tests here; count and generator vary.
        SeriesHarness::Start(generator, 100, count, 3327);
    }
    // Where the board holds text in the exercise colour (red) between the rows fromY and toY.
    QRect Ink(int fromY, int toY) const
    {
        // Red has to exceed 100, so faint edge pixels don't widen the bounds. The rows tell the
        // two lines apart, since both have the same colour.
        return InkBounds(
            Dialog->BackingImage(),
            [](const QColor &c) { return c.red() > 100 && c.green() == 0 && c.blue() == 0; }, fromY, toY);
    }
};

} // namespace

TEST_F(UnknownsSeries, PlaysNoSoundInAnyStep)
{
    struct Row
    {
        const char *Name;
        // The wrong-answer dialog's answer after a wrong try: Return for "&Nochmal", Escape for "&Lösen";
        // none for a series answered right.
        Qt::Key WrongTry;
        QStringList Seen;
    };
    // A wrong try that is put right keeps the reward, a solved exercise loses it, so ShowPict is
    // missing from the second row.
    const Row rows[] = {
        {"WrongThenAgain", Qt::Key_Return, {QStringLiteral("NotCorrect"), QStringLiteral("ShowPict")}},
        {"WrongThenSolve", Qt::Key_Escape, {QStringLiteral("NotCorrect")}},
        {"PerfectSeriesWithPicture", Qt::Key_unknown, {QStringLiteral("ShowPict")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Profile(0, "[Bilder]\r\nAnzahl=1\r\nBild1=schueler.bmp\r\n");
        Sounds.Played.clear();
        StartWith(1);
        ModalAnswerer modals(Dialog.get());
        // Key_unknown marks the row that goes without a wrong try.
        if (row.WrongTry != Qt::Key_unknown) {
            Type(Wrong());
            modals.ThenKey(row.WrongTry);
            Enter();
            if (row.WrongTry == Qt::Key_Escape) {
                EXPECT_EQ(Dialog->DisplayText, Dialog->SolvedText) << "the solution is shown";
                EXPECT_TRUE(Dialog->Series().InputLocked());
                EXPECT_EQ(OkText(), Next);
            } else {
                EXPECT_EQ(AnswerPart(), Wrong()) << "the digits stay";
                // Wrong() fills the whole answer, so one Backspace per place empties it. Without
                // this the right digits would find no room.
                for (int digit = 0; digit < Dialog->Series().Current().AnswerLength; ++digit)
                    Key(Qt::Key_Backspace);
            }
        }
        // A solved exercise already shows Next and takes no further answer.
        if (OkText() != Next) {
            Type(Right());
            Enter();
        }
        // With a count of 1 the next Enter ends the series. The key is left over where no picture
        // follows.
        modals.ThenKey(Qt::Key_Return); // the picture's OK
        Enter();
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_EQ(modals.Seen, row.Seen);
        EXPECT_TRUE(Sounds.Played.isEmpty()) << Sounds.Names().join(u' ').toStdString();
    }
}

TEST_F(UnknownsSeries, OkOnANewExerciseJudgesAnEmptyAnswer)
{
    StartWith();
    Type(Right());
    Enter();
    Enter();
    ASSERT_EQ(Dialog->Series().Number(), 2);
    EXPECT_EQ(AnswerPart(), QString(Dialog->Series().Current().AnswerLength, u'?'));
    ModalAnswerer modals(Dialog.get());
    modals.ThenKey(Qt::Key_Return);
    // Nothing was typed, so this judges the question marks of exercise 2. The count of 1 below
    // comes from the first exercise.
    Enter();
    EXPECT_EQ(modals.Seen, QStringList{QStringLiteral("NotCorrect")}) << "never the answer of the last one";
    EXPECT_EQ(Dialog->Series().RightCount(), 1);
}

TEST_F(UnknownsSeries, AnswerShowsOneQuestionMarkPerDigitAndOtherKeysChangeNothing)
{
    // Far more than the 40 exercises worked through, so the series can't end inside the loop.
    StartWith(200);
    std::set<int> lengths;
    for (int exercise = 0; exercise < 40; ++exercise) {
        EXPECT_EQ(Dialog->DisplayText,
                  QStringLiteral("dann a = ") + QString(Dialog->Series().Current().AnswerLength, u'?'));
        lengths.insert(Dialog->Series().Current().AnswerLength);
        // None of these four characters is a digit, so the question marks have to stay.
        Type(QStringLiteral("x<+ "));
        EXPECT_EQ(AnswerPart(), QString(Dialog->Series().Current().AnswerLength, u'?'));
        Type(Right());
        Enter();
        Enter();
    }
    // Both lengths must have come up, or the loop would have tried just one kind of answer.
    EXPECT_EQ(lengths, (std::set<int>{1, 2}));
}

TEST_F(UnknownsSeries, NextExerciseLeavesNothingOfEitherOldLine)
{
    // Long and short lines one after another; each new pair must look as a repaint from scratch shows it.
    BlackPicture();
    for (const qint16 generator : {qint16(15), qint16(20)}) {
        SCOPED_TRACE(generator);
        StartWith(30, generator);
        // Ends at 29, as there is no new pair of lines to compare after exercise 30.
        for (int exercise = 1; exercise < 30; ++exercise) {
            Type(Right());
            Enter();
            Enter();
            const QImage shown = Dialog->BackingImage().copy();
            ASSERT_EQ(Repainted(), shown) << Dialog->FirstLineText.toStdString();
        }
    }
}

TEST_F(UnknownsSeries, TwoLinesInTheSmallerFontTheFirstCentredOnItsOwn)
{
    StartWith(5, 15);
    EXPECT_EQ(Dialog->FirstLineTop, 105);
    const QFontMetrics metrics(Dialog->ExerciseLineFont.font());
    EXPECT_LE(metrics.height(), 26) << "the smaller font";
    // Row 130 parts the two lines: the first stands from 105 on, the second from 130 on.
    const QRect first = Ink(100, 130);
    const QRect second = Ink(130, 170);
    ASSERT_FALSE(first.isEmpty()) << "no first line";
    ASSERT_FALSE(second.isEmpty()) << "no second line";
    EXPECT_GE(first.top(), 105);
    EXPECT_GE(second.top(), 130);
    const int width = Dialog->BackingImage().width();
    // Left plus right is twice the middle, so 8 on the sum means 4 pixels off centre. A first line
    // placed by the width of the second would miss this unless both were nearly equally wide.
    EXPECT_NEAR(first.left() + first.right(), width, 8) << "the first line centred on its own width";
    EXPECT_NEAR(second.left() + second.right(), width, 8);
}

TEST_F(UnknownsSeries, PraiseStaysTheSameOverRepaints)
{
    Profile(3, "[Lobe]\r\nAnzahl=3\r\nLob1=Toll!\r\nLob2=Prima!\r\nLob3=Super!\r\n");
    StartWith();
    Type(Right());
    Enter();
    EXPECT_FALSE(PraiseKeptOverRepaints().isEmpty());
}
