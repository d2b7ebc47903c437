// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison series: the symbol keys, the judging, the solution and the end of a series as a child
// meets them.
#include "exercises/ui/LearEqualDialog.h"
#include "exercises/ui/SeriesHarness.h"

#include <QRegularExpression>
#include <functional>
#include <set>

namespace {

class ComparisonProbe : public LearEqualDialog
{
public:
    using LearEqualDialog::LearEqualDialog;

    using LearEqualDialog::AnswerLeft;
    using LearEqualDialog::DisplayText;
    using LearEqualDialog::GenerateOnSetup;
    using LearEqualDialog::SolvedText;
};

} // namespace

namespace {

struct ComparisonSeries : SeriesHarness<ComparisonProbe>
{
    // " Zwei Zahlen kleiner 10" unless told otherwise.
    void start(qint16 count = 5, qint16 generator = 21, qint16 limit = 10)
    {
        SeriesHarness::start(generator, limit, count, 3328);
    }
    QChar rightSymbol() const { return dialog->Series().Current().Solution == 1 ? u'>' : u'<'; }
    QChar wrongSymbol() const { return dialog->Series().Current().Solution == 1 ? u'<' : u'>'; }
    QChar slot() const { return dialog->SolvedText.back(); }
    // The exercise line's band cut to the red of the line's text.
    static QImage ink(const QImage &image)
    {
        const QImage band = image.copy(0, 130, image.width(), 40);
        return band.copy(
            inkBounds(band, [](const QColor &c) { return c.red() > 0 && c.green() == 0 && c.blue() == 0; }));
    }
    // R the right symbol, W the wrong one, B Backspace; anything else is typed as it stands.
    void press(const char *keys)
    {
        for (const char *k = keys; *k; ++k) {
            if (*k == 'B')
                key(Qt::Key_Backspace);
            else if (*k == 'R' || *k == 'W')
                type(QString(*k == 'R' ? rightSymbol() : wrongSymbol()));
            else
                type(QString(QChar::fromLatin1(*k)));
        }
    }
};

} // namespace

TEST_F(ComparisonSeries, SymbolKeysFillTheSlotAndOkJudgesIt)
{
    struct Row
    {
        const char *name;
        const char *keys;
        // 'R', 'W', or the symbol itself.
        char slot;
        bool right;
    };
    const Row rows[] = {
        {"RightSymbolIsRight", "R", 'R', true},
        {"WrongSymbolIsWrong", "W", 'W', false},
        {"EqualIsAlwaysWrong", "=", '=', false},
        {"NothingEnteredIsWrong", "", '?', false},
        {"ASecondSymbolIsIgnored", "RW", 'R', true},
        {"ASecondSymbolAfterAWrongOneIsIgnoredToo", "WR", 'W', false},
        {"BackspaceThenAnotherSymbolReplacesIt", "WBR", 'R', true},
        {"BackspaceLeavesTheQuestionMarkWhichIsWrong", "RB", '?', false},
        {"BackspaceWithNothingEnteredChangesNothing", "BR", 'R', true},
        {"OtherKeysChangeNothing", "9x0 +R", 'R', true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        sounds.played.clear();
        start();
        const QString before = dialog->DisplayText;
        press(row.keys);
        const QChar slotShown = row.slot == 'R'   ? rightSymbol()
                                : row.slot == 'W' ? wrongSymbol()
                                                  : QChar::fromLatin1(row.slot);
        EXPECT_EQ(slot(), slotShown);
        QString expectedLine = before;
        expectedLine[dialog->SolvedText.size() - 1] = slotShown;
        EXPECT_EQ(dialog->DisplayText, expectedLine) << "only the slot changes";

        ModalAnswerer modals(dialog.get());
        modals.thenKey(Qt::Key_Return); // "&Nochmal"
        enter();
        EXPECT_EQ(dialog->Series().RightCount(), row.right ? 1 : 0);
        EXPECT_EQ(okText(), row.right ? Next : QStringLiteral("OK"));
        EXPECT_EQ(modals.seen, row.right ? QStringList() : QStringList{QStringLiteral("NotCorrect")});
        EXPECT_EQ(sounds.names(), row.right ? QStringList() : QStringList{QStringLiteral("gemein.wav")});
        EXPECT_EQ(slot(), slotShown) << "after \"&Nochmal\" the symbol stays in the slot";
    }
}

TEST_F(ComparisonSeries, SolveShowsTheRightSymbolLocksTheKeysAndSurvivesARepaint)
{
    start();
    press("=");
    ModalAnswerer modals(dialog.get());
    modals.thenKey(Qt::Key_Escape); // "&Lösen"
    enter();
    EXPECT_EQ(modals.seen, QStringList{QStringLiteral("NotCorrect")});
    EXPECT_EQ(sounds.names(), QStringList{QStringLiteral("tusch.wav")});
    EXPECT_EQ(slot(), rightSymbol());
    EXPECT_EQ(dialog->DisplayText[dialog->SolvedText.size() - 1], rightSymbol());
    EXPECT_TRUE(dialog->Series().InputLocked());
    EXPECT_EQ(okText(), Next);

    const QString line = dialog->DisplayText;
    const QImage shown = dialog->BackingImage().copy();
    press("<>=B");
    EXPECT_EQ(dialog->DisplayText, line) << "keys do nothing while the solution is shown";
    EXPECT_EQ(dialog->BackingImage(), shown);
    // A repaint centres the line anew on its width with the symbol in it, which may move it by a pixel.
    EXPECT_EQ(ink(repainted()), ink(shown)) << "a repaint shows the same line with the right symbol";
    EXPECT_EQ(dialog->DisplayText, line);
    EXPECT_EQ(dialog->Series().RightCount(), 0);
}

TEST_F(ComparisonSeries, AfterARightAnswerBackspaceStillWorksAndOkMovesOn)
{
    start();
    press("R");
    enter();
    ASSERT_EQ(okText(), Next);
    press("B");
    EXPECT_EQ(slot(), u'?');
    ModalAnswerer modals(dialog.get());
    enter();
    EXPECT_TRUE(modals.seen.isEmpty()) << "the answer is not judged again";
    EXPECT_EQ(dialog->Series().Number(), 2);
    EXPECT_EQ(dialog->Series().RightCount(), 1);
    EXPECT_EQ(okText(), QStringLiteral("&OK"));
    EXPECT_EQ(slot(), u'?');
    EXPECT_EQ(dialog->Series().TypedCount(), 0);
    EXPECT_TRUE(dialog->Series().Typed().isEmpty());
    EXPECT_FALSE(dialog->Series().InputLocked());
}

TEST_F(ComparisonSeries, NextExerciseErasesTheWholeOldLine)
{
    // Long lines such as "98+97 ? 99+98"; each new line must look as a repaint from scratch shows it.
    start(30, 23, 100);
    for (int exercise = 1; exercise < 30; ++exercise) {
        SCOPED_TRACE(exercise);
        press(exercise % 3 ? "R" : "WBR");
        enter();
        enter();
        const QImage shown = dialog->BackingImage().copy();
        ASSERT_EQ(repainted(), shown) << dialog->DisplayText.toStdString();
    }
}

TEST_F(ComparisonSeries, RewardFollowsOnlyASeriesWithoutSolution)
{
    struct Row
    {
        const char *name;
        // The first exercise is answered wrong; then "&Lösen", or "&Nochmal" and the right symbol.
        bool solveFirst;
        bool rewarded;
    };
    const Row rows[] = {
        {"WrongTryThenRightStillCounts", false, true},
        {"SolvedExerciseIsNotCounted", true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        profile(0, "[Bilder]\r\nAnzahl=1\r\nBild1=schueler.bmp\r\n");
        sounds.played.clear();
        start(2);
        ModalAnswerer modals(dialog.get());
        modals.thenKey(row.solveFirst ? Qt::Key_Escape : Qt::Key_Return);
        press("W");
        enter();
        if (!row.solveFirst) {
            press("BR");
            enter();
        }
        enter();
        press("R");
        enter();
        modals.thenKey(Qt::Key_Return); // the picture's OK
        enter();
        EXPECT_FALSE(dialog->isVisible());
        QStringList seen{QStringLiteral("NotCorrect")};
        QStringList played{row.solveFirst ? QStringLiteral("tusch.wav") : QStringLiteral("gemein.wav")};
        if (row.rewarded) {
            seen << QStringLiteral("ShowPict");
            played << QStringLiteral("beifall.wav");
        }
        EXPECT_EQ(modals.seen, seen);
        EXPECT_EQ(sounds.names(), played);
    }
}

TEST_F(ComparisonSeries, PraiseStaysTheSameOverRepaints)
{
    profile(3, "[Lobe]\r\nAnzahl=3\r\nLob1=Toll!\r\nLob2=Prima!\r\nLob3=Super!\r\n");
    start();
    press("R");
    enter();
    EXPECT_FALSE(praiseKeptOverRepaints().isEmpty());
    enter();
    EXPECT_TRUE(praise().isEmpty()) << "the next exercise clears it";
}

TEST_F(ComparisonSeries, LineIsCentredInTheExerciseColourAtItsPlace)
{
    profile(3, BlueExercises);
    start(5, 23, 100);
    const QImage &image = dialog->BackingImage();
    const QRect line = inkBounds(image, isBlue);
    ASSERT_FALSE(line.isEmpty()) << "no line in the exercise colour";
    EXPECT_GE(line.top(), 130);
    EXPECT_LT(line.bottom(), 170);
    EXPECT_GT(line.bottom(), line.top() + 10);
    EXPECT_NEAR(line.left() + line.right(), image.width(), 12) << "centred on the whole line";
    EXPECT_NEAR(dialog->AnswerLeft, line.left(), 4) << "the line begins where it was measured";
}

TEST_F(ComparisonSeries, TemplateHasTheSymbolKeysHiddenAndTheTitleAsCaption)
{
    start();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Zwei Zahlen kleiner 10"));
    for (const int id : {120, 123, 126, 10011}) {
        SCOPED_TRACE(id);
        ASSERT_NE(dialog->Control(id), nullptr);
        EXPECT_FALSE(dialog->Control(id)->isVisible());
    }
    EXPECT_EQ(dialog->GetDlgItemText(10011), QStringLiteral("&") + QChar(8));
}

// A number pad sends what the keys send: the same line, the same judging.
TEST_F(ComparisonSeries, InputFromANumberPadActsAsTheKeys)
{
    start();
    dialog->Input(u'=');
    EXPECT_EQ(slot(), u'=');
    dialog->Input(QChar(8));
    EXPECT_EQ(slot(), u'?');
    dialog->Input(u'7'); // no answer to a comparison
    EXPECT_EQ(slot(), u'?');
    dialog->Input(rightSymbol());
    EXPECT_EQ(slot(), rightSymbol());
    dialog->Input(QChar(13));
    EXPECT_EQ(okText(), Next);
    EXPECT_EQ(dialog->Series().RightCount(), 1);
}
