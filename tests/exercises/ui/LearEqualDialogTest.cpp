// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison series: the symbol keys, the judging, the solution and the end of a series as a child
// meets them.
#include "exercises/ui/LearEqualDialog.h"
#include "exercises/ui/SeriesHarness.h"

#include <QRegularExpression>
#include <functional>
#include <set>

namespace {

// Drives a comparison series through key presses and checks the slot, the judging, the sounds and
// the dialogs that follow. The probe opens inner state of the dialog, and the fixture finds the
// right and the wrong symbol from the current exercise. A test starts a series, types into the
// slot, then presses Enter once to judge and once more to move on. Keys for a modal dialog are
// queued in a ModalAnswerer before the Enter that may open it.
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

// The helpers read the current exercise, so StartWith has to run before them, and what they return
// changes as soon as the next exercise is posed.
struct ComparisonSeries : SeriesHarness<ComparisonProbe>
{
    // " Zwei Zahlen kleiner 10" unless told otherwise.
    void StartWith(qint16 count = 5, qint16 generator = 21, qint16 limit = 10)
    {
        // The order of the arguments changes here: StartWith(30, 23, 100) becomes Start(23, 100,
        // 30, 3328).
        SeriesHarness::Start(generator, limit, count, 3328);
    }
    // A Solution of 1 stands for '>' and anything else is taken as '<'. Equality has no value of
    // its own, in line with "=" being judged wrong below.
    QChar RightSymbol() const { return Dialog->Series().Current().Solution == 1 ? u'>' : u'<'; }
    QChar WrongSymbol() const { return Dialog->Series().Current().Solution == 1 ? u'<' : u'>'; }
    // SolvedText ends at the slot, while DisplayText goes on with the right-hand side. In "98+97 ?
    // 99+98" the slot is the seventh character, so SolvedText has 7 characters and DisplayText[7 -
    // 1] is the same slot.
    QChar Slot() const { return Dialog->SolvedText.back(); }
    // The exercise line's band cut to the red of the line's text.
    static QImage Ink(const QImage &image)
    {
        // Cutting down to the bounds of the red lets two images compare equal even when the line
        // sits a pixel further left or right in one of them. Any red above 0 counts, so the faint
        // edges of the letters stay in.
        const QImage band = image.copy(0, 130, image.width(), 40);
        return band.copy(
            InkBounds(band, [](const QColor &c) { return c.red() > 0 && c.green() == 0 && c.blue() == 0; }));
    }
    // R the right symbol, W the wrong one, B Backspace; anything else is typed as it stands.
    void Press(const char *keys)
    {
        // The symbols are looked up at the moment of the press, so a string such as "WBR" fits
        // whichever exercise was drawn.
        for (const char *k = keys; *k; ++k) {
            if (*k == 'B')
                Key(Qt::Key_Backspace);
            else if (*k == 'R' || *k == 'W')
                Type(QString(*k == 'R' ? RightSymbol() : WrongSymbol()));
            else
                Type(QString(QChar::fromLatin1(*k)));
        }
    }
};

} // namespace

TEST_F(ComparisonSeries, SymbolKeysFillTheSlotAndOkJudgesIt)
{
    struct Row
    {
        const char *Name;
        const char *Keys;
        // 'R', 'W', or the symbol itself.
        char Slot;
        bool Right;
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
        SCOPED_TRACE(row.Name);
        // The rows share one fixture, so the sounds of the row before would otherwise be counted
        // again.
        Sounds.Played.clear();
        StartWith();
        // Taken while the slot still holds '?', as the base of the expected line.
        const QString before = Dialog->DisplayText;
        Press(row.Keys);
        const QChar slotShown = row.Slot == 'R'   ? RightSymbol()
                                : row.Slot == 'W' ? WrongSymbol()
                                                  : QChar::fromLatin1(row.Slot);
        EXPECT_EQ(Slot(), slotShown);
        QString expectedLine = before;
        expectedLine[Dialog->SolvedText.size() - 1] = slotShown;
        EXPECT_EQ(Dialog->DisplayText, expectedLine) << "only the slot changes";

        // For a right answer no dialog opens and the queued key stays unused, which Seen shows by
        // being empty.
        ModalAnswerer modals(Dialog.get());
        modals.ThenKey(Qt::Key_Return); // "&Nochmal"
        Enter();
        EXPECT_EQ(Dialog->Series().RightCount(), row.Right ? 1 : 0);
        // After "&Nochmal" the button reads "OK" without the ampersand that it has on a fresh
        // exercise.
        EXPECT_EQ(OkText(), row.Right ? Next : QStringLiteral("OK"));
        EXPECT_EQ(modals.Seen, row.Right ? QStringList() : QStringList{QStringLiteral("NotCorrect")});
        EXPECT_EQ(Sounds.Names(), row.Right ? QStringList() : QStringList{QStringLiteral("gemein.wav")});
        EXPECT_EQ(Slot(), slotShown) << "after \"&Nochmal\" the symbol stays in the slot";
    }
}

TEST_F(ComparisonSeries, SolveShowsTheRightSymbolLocksTheKeysAndSurvivesARepaint)
{
    StartWith();
    // An equals sign is wrong whatever was drawn, so the wrong-answer dialog is sure to open.
    Press("=");
    ModalAnswerer modals(Dialog.get());
    modals.ThenKey(Qt::Key_Escape); // "&Lösen"
    Enter();
    EXPECT_EQ(modals.Seen, QStringList{QStringLiteral("NotCorrect")});
    EXPECT_EQ(Sounds.Names(), QStringList{QStringLiteral("tusch.wav")});
    EXPECT_EQ(Slot(), RightSymbol());
    EXPECT_EQ(Dialog->DisplayText[Dialog->SolvedText.size() - 1], RightSymbol());
    EXPECT_TRUE(Dialog->Series().InputLocked());
    EXPECT_EQ(OkText(), Next);

    const QString line = Dialog->DisplayText;
    // A deep copy, so that anything the keys below might paint can't reach the image they are
    // compared with.
    const QImage shown = Dialog->BackingImage().copy();
    Press("<>=B");
    EXPECT_EQ(Dialog->DisplayText, line) << "keys do nothing while the solution is shown";
    EXPECT_EQ(Dialog->BackingImage(), shown);
    // A repaint centres the line anew on its width with the symbol in it, which may move it by a pixel.
    EXPECT_EQ(Ink(Repainted()), Ink(shown)) << "a repaint shows the same line with the right symbol";
    EXPECT_EQ(Dialog->DisplayText, line);
    EXPECT_EQ(Dialog->Series().RightCount(), 0);
}

TEST_F(ComparisonSeries, AfterARightAnswerBackspaceStillWorksAndOkMovesOn)
{
    StartWith();
    Press("R");
    Enter();
    ASSERT_EQ(OkText(), Next);
    // Unlike a shown solution, a right answer doesn't lock the input, so Backspace empties the
    // slot. The verdict stands all the same: the next Enter moves on instead of judging the '?' as
    // wrong.
    Press("B");
    EXPECT_EQ(Slot(), u'?');
    ModalAnswerer modals(Dialog.get());
    Enter();
    EXPECT_TRUE(modals.Seen.isEmpty()) << "the answer is not judged again";
    EXPECT_EQ(Dialog->Series().Number(), 2);
    EXPECT_EQ(Dialog->Series().RightCount(), 1);
    EXPECT_EQ(OkText(), QStringLiteral("&OK"));
    EXPECT_EQ(Slot(), u'?');
    EXPECT_EQ(Dialog->Series().TypedCount(), 0);
    EXPECT_TRUE(Dialog->Series().Typed().isEmpty());
    EXPECT_FALSE(Dialog->Series().InputLocked());
}

TEST_F(ComparisonSeries, NextExerciseErasesTheWholeOldLine)
{
    // Long lines such as "98+97 ? 99+98"; each new line must look as a repaint from scratch shows it.
    StartWith(30, 23, 100);
    // Stops at 29, because moving on from exercise 30 would end the series and leave no new line
    // to compare.
    for (int exercise = 1; exercise < 30; ++exercise) {
        SCOPED_TRACE(exercise);
        // Every third exercise takes a wrong symbol and Backspace first, so its slot is redrawn
        // more often before the line is erased: exercises 1 and 2 type "R", exercise 3 types
        // "WBR".
        Press(exercise % 3 ? "R" : "WBR");
        Enter();
        Enter();
        const QImage shown = Dialog->BackingImage().copy();
        ASSERT_EQ(Repainted(), shown) << Dialog->DisplayText.toStdString();
    }
}

TEST_F(ComparisonSeries, RewardFollowsOnlyASeriesWithoutSolution)
{
    struct Row
    {
        const char *Name;
        // The first exercise is answered wrong; then "&Lösen", or "&Nochmal" and the right symbol.
        bool SolveFirst;
        bool Rewarded;
    };
    const Row rows[] = {
        {"WrongTryThenRightStillCounts", false, true},
        {"SolvedExerciseIsNotCounted", true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Reward kind 0 is a picture and the list names one, so a series that earns a reward can
        // show it.
        Profile(0, "[Bilder]\r\nAnzahl=1\r\nBild1=schueler.bmp\r\n");
        Sounds.Played.clear();
        StartWith(2);
        ModalAnswerer modals(Dialog.get());
        modals.ThenKey(row.SolveFirst ? Qt::Key_Escape : Qt::Key_Return);
        Press("W");
        Enter();
        // After "&Lösen" the button already moves on. After "&Nochmal" the wrong symbol still
        // fills the slot and a second one would be ignored, hence Backspace first.
        if (!row.SolveFirst) {
            Press("BR");
            Enter();
        }
        Enter();
        Press("R");
        Enter();
        // Queued for both rows; in the solved row no picture opens and the key is left over.
        modals.ThenKey(Qt::Key_Return); // the picture's OK
        Enter();
        EXPECT_FALSE(Dialog->isVisible());
        QStringList seen{QStringLiteral("NotCorrect")};
        QStringList played{row.SolveFirst ? QStringLiteral("tusch.wav") : QStringLiteral("gemein.wav")};
        if (row.Rewarded) {
            seen << QStringLiteral("ShowPict");
            played << QStringLiteral("beifall.wav");
        }
        EXPECT_EQ(modals.Seen, seen);
        EXPECT_EQ(Sounds.Names(), played);
    }
}

TEST_F(ComparisonSeries, PraiseStaysTheSameOverRepaints)
{
    // Kind 3 gives no reward, which leaves the praise as the one thing set up here.
    Profile(3, "[Lobe]\r\nAnzahl=3\r\nLob1=Toll!\r\nLob2=Prima!\r\nLob3=Super!\r\n");
    StartWith();
    Press("R");
    Enter();
    EXPECT_FALSE(PraiseKeptOverRepaints().isEmpty());
    Enter();
    EXPECT_TRUE(Praise().isEmpty()) << "the next exercise clears it";
}

TEST_F(ComparisonSeries, LineIsCentredInTheExerciseColourAtItsPlace)
{
    Profile(3, BlueExercises);
    StartWith(5, 23, 100);
    const QImage &image = Dialog->BackingImage();
    const QRect line = InkBounds(image, IsBlue);
    ASSERT_FALSE(line.isEmpty()) << "no line in the exercise colour";
    EXPECT_GE(line.top(), 130);
    EXPECT_LT(line.bottom(), 170);
    // Top and bottom more than 10 apart mean letters at least 12 rows high, not a stray mark.
    EXPECT_GT(line.bottom(), line.top() + 10);
    // The sum of both edges is twice the middle of the line, so a tolerance of 12 lets it be 6
    // pixels off. On a board 400 wide, a line from 100 to 300 gives exactly 400.
    EXPECT_NEAR(line.left() + line.right(), image.width(), 12) << "centred on the whole line";
    EXPECT_NEAR(Dialog->AnswerLeft, line.left(), 4) << "the line begins where it was measured";
}

TEST_F(ComparisonSeries, TemplateHasTheSymbolKeysHiddenAndTheTitleAsCaption)
{
    StartWith();
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Zwei Zahlen kleiner 10"));
    for (const int id : {120, 123, 126, 10011}) {
        SCOPED_TRACE(id);
        ASSERT_NE(Dialog->Control(id), nullptr);
        EXPECT_FALSE(Dialog->Control(id)->isVisible());
    }
    // Character 8 is Backspace, the same character that Input takes for removing the symbol.
    EXPECT_EQ(Dialog->GetDlgItemText(10011), QStringLiteral("&") + QChar(8));
}

// A number pad sends what the keys send: the same line, the same judging.
TEST_F(ComparisonSeries, InputFromANumberPadActsAsTheKeys)
{
    StartWith();
    Dialog->Input(u'=');
    EXPECT_EQ(Slot(), u'=');
    Dialog->Input(QChar(8));
    EXPECT_EQ(Slot(), u'?');
    Dialog->Input(u'7'); // no answer to a comparison
    EXPECT_EQ(Slot(), u'?');
    Dialog->Input(RightSymbol());
    EXPECT_EQ(Slot(), RightSymbol());
    // Character 13 is Return, so this judges the symbol as Enter does.
    Dialog->Input(QChar(13));
    EXPECT_EQ(OkText(), Next);
    EXPECT_EQ(Dialog->Series().RightCount(), 1);
}
