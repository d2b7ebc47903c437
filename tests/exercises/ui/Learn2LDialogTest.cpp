// SPDX-License-Identifier: GPL-3.0-or-later
// The unknowns series: its two lines on the board, and a series worked through by keys without a single
// sound.
#include "exercises/ui/Learn2LDialog.h"
#include "exercises/ui/SeriesHarness.h"

#include <QRegularExpression>
#include <functional>
#include <set>

namespace {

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
        sounds.played.clear();
        start(1);
        ModalAnswerer modals(dialog.get());
        if (row.wrongTry != Qt::Key_unknown) {
            type(wrong());
            modals.thenKey(row.wrongTry);
            enter();
            if (row.wrongTry == Qt::Key_Escape) {
                EXPECT_EQ(dialog->DisplayText, dialog->SolvedText) << "the solution is shown";
                EXPECT_TRUE(dialog->Series().InputLocked());
                EXPECT_EQ(okText(), Next);
            } else {
                EXPECT_EQ(answerPart(), wrong()) << "the digits stay";
                for (int digit = 0; digit < dialog->Series().Current().AnswerLength; ++digit)
                    key(Qt::Key_Backspace);
            }
        }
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
    enter();
    enter();
    ASSERT_EQ(dialog->Series().Number(), 2);
    EXPECT_EQ(answerPart(), QString(dialog->Series().Current().AnswerLength, u'?'));
    ModalAnswerer modals(dialog.get());
    modals.thenKey(Qt::Key_Return);
    enter();
    EXPECT_EQ(modals.seen, QStringList{QStringLiteral("NotCorrect")}) << "never the answer of the last one";
    EXPECT_EQ(dialog->Series().RightCount(), 1);
}

TEST_F(UnknownsSeries, AnswerShowsOneQuestionMarkPerDigitAndOtherKeysChangeNothing)
{
    start(200);
    std::set<int> lengths;
    for (int exercise = 0; exercise < 40; ++exercise) {
        EXPECT_EQ(dialog->DisplayText,
                  QStringLiteral("dann a = ") + QString(dialog->Series().Current().AnswerLength, u'?'));
        lengths.insert(dialog->Series().Current().AnswerLength);
        type(QStringLiteral("x<+ "));
        EXPECT_EQ(answerPart(), QString(dialog->Series().Current().AnswerLength, u'?'));
        type(right());
        enter();
        enter();
    }
    EXPECT_EQ(lengths, (std::set<int>{1, 2}));
}

TEST_F(UnknownsSeries, NextExerciseLeavesNothingOfEitherOldLine)
{
    // Long and short lines one after another; each new pair must look as a repaint from scratch shows it.
    blackPicture();
    for (const qint16 generator : {qint16(15), qint16(20)}) {
        SCOPED_TRACE(generator);
        start(30, generator);
        for (int exercise = 1; exercise < 30; ++exercise) {
            type(right());
            enter();
            enter();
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
    const QRect first = ink(100, 130);
    const QRect second = ink(130, 170);
    ASSERT_FALSE(first.isEmpty()) << "no first line";
    ASSERT_FALSE(second.isEmpty()) << "no second line";
    EXPECT_GE(first.top(), 105);
    EXPECT_GE(second.top(), 130);
    const int width = dialog->BackingImage().width();
    EXPECT_NEAR(first.left() + first.right(), width, 8) << "the first line centred on its own width";
    EXPECT_NEAR(second.left() + second.right(), width, 8);
}

TEST_F(UnknownsSeries, PraiseStaysTheSameOverRepaints)
{
    profile(3, "[Lobe]\r\nAnzahl=3\r\nLob1=Toll!\r\nLob2=Prima!\r\nLob3=Super!\r\n");
    start();
    type(right());
    enter();
    EXPECT_FALSE(praiseKeptOverRepaints().isEmpty());
}
