// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/SeriesExtras.h"
#include "exercises/core/Draw.h"
#include "exercises/core/ExerciseSeries.h"
#include "exercises/ui/ExerciseLineText.h"
#include "exercises/ui/NumberPad.h"
#include "exercises/ui/PadButton.h"
#include "exercises/ui/PanelPlace.h"
#include "exercises/ui/SeriesProgress.h"
#include "platform/TDialog.h"
#include "resources/ResourceIds.h"
#include "speech/SpokenText.h"
#include "support/Fakes.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tests what a series dialog gets in addition to its board: a number pad, the progress, a line for
// screen readers and reading aloud. The Series fixture joins a running series of three exercises,
// a bare dialog and the extras. A click on the pad comes back through a callback to Series::Press,
// which drives the series and sets the dialog's texts, and the tests then check how the extras
// follow. Tests that need no pad drive the series directly. Before reading a result they often
// process events or wait, so that pending updates and speech get their turn.
constexpr int kLineTop = 130;
constexpr qint16 kPlus10 = 2;
// This generator and the next also select the kind of line in the Series constructor; other
// numbers get the one-line kind.
constexpr qint16 kCompare10 = 21;
constexpr qint16 kTwoUnknowns = 15;

// A series behind a bare dialog of the series' template, answering keys as the series dialogs do.
struct Series
{
    // Members are initialised in the order of their declaration, not of this list. Line and Random
    // must therefore stay declared before Running, whose initialiser uses both.
    Series(const QByteArray &profile, qint16 generator, QSize screenSize = {1024, 768})
        : Screen(screenSize.width(), screenSize.height()),
          Line(generator == kCompare10     ? Exercise::Line::Comparison
               : generator == kTwoUnknowns ? Exercise::Line::Two
                                           : Exercise::Line::One),
          Running({generator, 10, 3, 1, Line}, Random),
          Dialog(nullptr, generator == kCompare10 ? res::IDD_COMPARISON : res::IDD_SERIES)
    {
        // The switches are written before the extras are created, and the extras are in place
        // before Begin poses the first exercise. The callback captures this, so a Series must stay
        // where it was built.
        Dirs.WriteProfile(profile);
        Extras = new SeriesExtras(
            Dialog, Running, Line, [this](QChar key) { Press(key); }, kLineTop);
        Running.Begin();
        // The panel is filled once the dialog has been painted.
        Dialog.show();
        // A fatal assertion cannot be used in a constructor, because it returns from the function.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
        // Lets the event loop run the work that follows the first paint.
        QTest::qWait(10);
    }

    // Plays the part of the real dialog. Enter has two meanings: after a right answer it goes on
    // to the next exercise, otherwise it checks the answer. For the answer 7, the key 7 types,
    // Enter checks and turns button 1 into Nächste with praise, and a second Enter moves on,
    // restores OK and clears the praise. A wrong verdict changes no text here; tests of wrong
    // answers call the series themselves.
    void Press(QChar key)
    {
        if (key == QChar(NumberPad::Enter)) {
            if (Running.AwaitsNext()) {
                Running.Next();
                Dialog.SetDlgItemText(1, QStringLiteral("&OK"));
                Dialog.SetDlgItemText(res::IDC_PRAISE, QString());
            } else if (Running.Check() == ExerciseSeries::Verdict::Right) {
                Dialog.SetDlgItemText(1, QStringLiteral("&Nächste"));
                Dialog.SetDlgItemText(res::IDC_PRAISE, QStringLiteral("Super!"));
            }
        } else if (key == QChar(NumberPad::Backspace)) {
            Running.Erase();
        } else {
            Running.Type(key);
        }
    }
    // Needs a pad, so it cannot be used with Ziffernfeld=0. Events are processed afterwards so
    // that updates queued by the click are done before the caller checks them.
    void Click(QChar key)
    {
        for (PadButton *button : Extras->Pad()->Buttons())
            if (button->Key() == key)
                QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Leaves the exercise answered but not yet left: one more Enter is needed to reach the next
    // one.
    void ClickAnswer()
    {
        for (const QChar key : Running.Current().Answer())
            Click(key);
        Click(QChar(NumberPad::Enter));
    }

    // The replaced screen, the directories and the voice come before the dialog, so they are in
    // place when it is built and are destroyed only after it.
    ScreenOverride Screen;
    TestDirectories Dirs;
    FakeVoice Voice;
    Draw Random{1};
    Exercise::Line Line;
    ExerciseSeries Running;
    win::TDialog Dialog;
    SeriesExtras *Extras;
};

// Measures a dialog of the same template without extras, as the size to compare with.
QSize templateSize(int id)
{
    win::TDialog plain(nullptr, id);
    return plain.size();
}

} // namespace

TEST(SeriesExtras, SwitchesDecideWhatThePanelHolds)
{
    struct Row
    {
        const char *Profile;
        bool Pad;
        bool Progress;
    };
    // A switch that is not in the profile counts as on for the pad and the progress, as the empty
    // first row shows.
    const Row rows[] = {
        {"", true, true},
        {"[Extras]\r\nZiffernfeld=0\r\n", false, true},
        {"[Extras]\r\nFortschritt=0\r\n", true, false},
        {"[Extras]\r\nZiffernfeld=0\r\nFortschritt=0\r\n", false, false},
    };
    const QSize plain = templateSize(res::IDD_SERIES);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Profile);
        Series s(row.Profile, kPlus10);
        EXPECT_EQ(s.Extras->Pad() != nullptr, row.Pad);
        EXPECT_EQ(s.Extras->Progress() != nullptr, row.Progress);
        s.Dialog.repaint();
        s.Dialog.repaint();
        // Gives anything the two paints may have queued time to run before the panels are counted.
        QTest::qWait(10);
        EXPECT_EQ(s.Dialog.findChildren<SeriesProgress *>().size(), row.Progress ? 1 : 0)
            << "the panel is filled once, however often the board is painted";
        EXPECT_EQ(s.Dialog.ClientSize(), plain) << "the template's area is as it was";
        if (row.Pad || row.Progress) {
            EXPECT_GT(s.Dialog.width(), plain.width());
            EXPECT_EQ(s.Dialog.height(), plain.height()) << "the panel fits beside the board";
            EXPECT_LE(s.Dialog.width(), 1024 - 20) << "fits a 1024 x 768 screen with its frame";
        } else {
            EXPECT_EQ(s.Dialog.size(), plain) << "without extras the dialog is exactly as before";
        }
    }
}

// A whole series of three answered by pad clicks alone, with the progress following every step.
TEST(SeriesExtras, PadAnswersAndProgressFollows)
{
    Series s("", kPlus10);
    ASSERT_NE(s.Extras->Pad(), nullptr);
    SeriesProgress &progress = *s.Extras->Progress();
    EXPECT_EQ(progress.Text(), QStringLiteral("Aufgabe 1 von 3"));
    EXPECT_TRUE(progress.Stars().isEmpty());
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(progress.Text(), QStringLiteral("Aufgabe %1 von 3").arg(number));
        s.ClickAnswer();
        EXPECT_EQ(s.Running.GetState(), ExerciseSeries::State::AnsweredRight);
        EXPECT_EQ(progress.Stars().size(), number);
        EXPECT_EQ(s.Extras->Pad()->OkKey()->text(), QStringLiteral("Nächste"));
        // The first two exercises keep their own line after the answer, while the third is
        // replaced at once by the summary, before Nächste is clicked.
        EXPECT_EQ(progress.Text(), number < 3 ? QStringLiteral("Aufgabe %1 von 3").arg(number)
                                              : QStringLiteral("3 von 3 beim ersten Mal richtig"))
            << "the last exercise's line stays until Nächste";
        // The answer was right, so this Enter goes on; after the third exercise it ends the
        // series.
        s.Click(QChar(NumberPad::Enter));
    }
    EXPECT_EQ(s.Running.GetState(), ExerciseSeries::State::Ended);
    EXPECT_TRUE(s.Running.EarnedReward());
}

TEST(SeriesExtras, ComparisonGetsItsSymbols)
{
    Series s("", kCompare10);
    ASSERT_NE(s.Extras->Pad(), nullptr);
    // Three signs plus Löschen and OK.
    EXPECT_EQ(s.Extras->Pad()->Buttons().size(), 5);
    // A copy, so the expected texts stay those of this exercise whatever the series does next.
    const Exercise posed = s.Running.Current();
    EXPECT_EQ(s.Extras->LineText()->Text(), posed.LeftSide + QStringLiteral(" ? ") + posed.RightSide);
    // The sign is only typed and not checked, so it need not be the right one. Backspace takes it
    // away again before the real answer is clicked.
    s.Click(QChar(u'='));
    EXPECT_EQ(s.Extras->LineText()->Text(), posed.LeftSide + QStringLiteral(" = ") + posed.RightSide);
    s.Click(QChar(NumberPad::Backspace));
    s.ClickAnswer();
    EXPECT_EQ(s.Running.RightCount(), 1);
}

// The board's line as a screen reader reads it, kept up to date as the child types.
TEST(SeriesExtras, LineTextFollowsTheTyping)
{
    Series s("", kPlus10);
    const Exercise posed = s.Running.Current();
    ExerciseLineText &line = *s.Extras->LineText();
    EXPECT_EQ(line.Text(), posed.DisplayText + QStringLiteral("?"));
    // QRect's bottom is the last row inside the rectangle, hence the + 1: the line has to end at
    // 130 + 40 = 170.
    EXPECT_EQ(line.geometry().bottom() + 1, kLineTop + 40) << "it lies over the line";
    const QString answer = posed.Answer();
    s.Click(answer[0]);
    // The question mark stays as long as digits are missing. For the answer 7 the line is complete
    // after the first click; for 10 it ends in 1? at this point.
    EXPECT_EQ(line.Text(),
              posed.DisplayText + answer.left(1) + (answer.size() > 1 ? QStringLiteral("?") : QString()));
    s.Click(QChar(NumberPad::Backspace));
    EXPECT_EQ(line.Text(), posed.DisplayText + QStringLiteral("?"));
}

// The unknowns read both lines, and a shown solution reads as the solved line.
TEST(SeriesExtras, LineTextOfUnknownsAndOfTheSolution)
{
    Series s("[Extras]\r\nZiffernfeld=0\r\n", kTwoUnknowns);
    const Exercise posed = s.Running.Current();
    ASSERT_EQ(posed.Kind, Exercise::Line::Two);
    const QString first = posed.FirstLineText.trimmed() + QStringLiteral(", ");
    EXPECT_EQ(s.Extras->LineText()->Text(), first + posed.DisplayText + QStringLiteral("?"));
    // Picks a digit that is wrong whatever was posed: 9, or 8 when the answer is 9 itself. Other
    // tests below use the same choice.
    s.Running.Type(posed.Answer() == QStringLiteral("9") ? u'8' : u'9');
    ASSERT_EQ(s.Running.Check(), ExerciseSeries::Verdict::Wrong);
    s.Running.ShowSolution();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.Extras->LineText()->Text(), first + posed.DisplayText + posed.Answer());
}

TEST(SeriesExtras, ReadsAloudOnlyWhenSwitchedOn)
{
    {
        // The inner block destroys this series before the next one is built, so the two profiles,
        // voices and screens do not overlap.
        Series s("", kPlus10);
        s.ClickAnswer();
        // The same wait as in the cases that expect speech, so the silence is not merely a matter
        // of looking too early.
        QTest::qWait(150);
        EXPECT_TRUE(s.Voice.Said.isEmpty()) << "Vorlesen is off by default";
    }
    Series s("[Extras]\r\nVorlesen=1\r\n", kPlus10);
    QTest::qWait(150);
    const Exercise first = s.Running.Current();
    ASSERT_EQ(s.Voice.Said.size(), 1);
    EXPECT_EQ(s.Voice.Said[0], speech::SpokenText::Exercise(QString(), first.DisplayText));
    s.ClickAnswer();
    QTest::qWait(150);
    ASSERT_EQ(s.Voice.Said.size(), 2);
    // The text comes from the praise that Press put into the dialog, not from the extras
    // themselves.
    EXPECT_EQ(s.Voice.Said[1], QStringLiteral("Super!")) << "the praise shown";
    s.Click(QChar(NumberPad::Enter));
    QTest::qWait(150);
    ASSERT_EQ(s.Voice.Said.size(), 3);
    // The current exercise is read again here, because Enter has moved the series on from the one
    // kept in first.
    EXPECT_EQ(s.Voice.Said[2], speech::SpokenText::Exercise(QString(), s.Running.Current().DisplayText));
}

TEST(SeriesExtras, ReadsTheWrongAnswerQuestionAndTheSolution)
{
    Series s("[Extras]\r\nVorlesen=1\r\nZiffernfeld=0\r\n", kPlus10);
    const Exercise posed = s.Running.Current();
    s.Running.Type(posed.Answer() == QStringLiteral("9") ? u'8' : u'9');
    EXPECT_EQ(s.Running.Check(), ExerciseSeries::Verdict::Wrong);
    QTest::qWait(150);
    // Looks at the last entry, since the exercise itself has already been read out before.
    EXPECT_EQ(s.Voice.Said.last(), QStringLiteral("Oh! Nochmal oder Lösen?"));
    s.Running.ShowSolution();
    QTest::qWait(150);
    EXPECT_EQ(s.Voice.Said.last(), speech::SpokenText::Solution(posed.DisplayText + posed.Answer()));
    EXPECT_EQ(s.Extras->LineText()->Text(), posed.DisplayText + posed.Answer());
    s.Dialog.done(2);
    EXPECT_GE(s.Voice.Stops, 1) << "closing the dialog silences the voice";
}

TEST(SeriesExtras, LineIsALabelToAssistiveTechnology)
{
    Series s("", kPlus10);
    // Asks through Qt's accessibility interface, so the role and name checked are those a screen
    // reader receives.
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(s.Extras->LineText());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    EXPECT_EQ(line->text(QAccessible::Name), s.Running.Current().DisplayText + QStringLiteral("?"));
    EXPECT_FALSE(s.Extras->LineText()->autoFillBackground()) << "it must not cover the board";
}

// Beside the board where both fit, below it on a small screen, and on a screen too small even for that
// the board alone: the whole dialog on the screen with its frame, every key at least 36 x 36.
TEST(SeriesExtras, PanelPlacePerScreenSize)
{
    using Where = PanelPlace::Where;
    struct Row
    {
        const char *Name;
        QSize Screen;
        qint16 Generator;
        Where PanelAt;
    };
    const Row rows[] = {
        {"640 x 480", {640, 480}, kPlus10, Where::Below},
        {"640 x 480, comparisons", {640, 480}, kCompare10, Where::Below},
        {"800 x 600", {800, 600}, kPlus10, Where::Beside},
        {"1024 x 768", {1024, 768}, kPlus10, Where::Beside},
        {"1920 x 1080", {1920, 1080}, kCompare10, Where::Beside},
        {"a tiny screen", {560, 400}, kPlus10, Where::None},
    };
    // width and height of a window leave out its frame, so the frame is added by hand. On a 640 x
    // 480 screen the dialog may thus be at most 638 x 458.
    const QSize frame(2, 22);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Series s("[Extras]\r\nVorlesen=1\r\n", row.Generator, row.Screen);
        EXPECT_EQ(s.Extras->Place(), row.PanelAt);
        // Checked before the branch for tiny screens: the line for screen readers has to be there
        // even when the panel has no room.
        EXPECT_EQ(s.Extras->LineText()->Text().isEmpty(), false);
        if (row.PanelAt == Where::None) {
            EXPECT_EQ(s.Extras->Pad(), nullptr);
            EXPECT_EQ(s.Dialog.size(), templateSize(s.Line == Exercise::Line::Comparison ? res::IDD_COMPARISON
                                                                                         : res::IDD_SERIES));
            // Without a panel there are no keys to measure, and the checks below require a pad.
            continue;
        }
        ASSERT_NE(s.Extras->Pad(), nullptr);
        ASSERT_NE(s.Extras->Progress(), nullptr);
        EXPECT_LE(s.Dialog.width() + frame.width(), row.Screen.width());
        EXPECT_LE(s.Dialog.height() + frame.height(), row.Screen.height());
        const QRect inside(QPoint(0, 0), s.Dialog.size());
        // ClientSize covers only the template's area, while size includes the panel. A key must
        // lie inside the whole dialog and outside this part of it.
        const QRect board(QPoint(0, 0), s.Dialog.ClientSize());
        // Searches the whole dialog instead of asking the pad, so keys outside the pad are
        // measured too.
        for (PadButton *key : s.Dialog.findChildren<PadButton *>()) {
            SCOPED_TRACE(key->accessibleName().toStdString());
            const QRect place(key->mapTo(&s.Dialog, QPoint(0, 0)), key->size());
            EXPECT_GE(key->width(), 36);
            EXPECT_GE(key->height(), 36);
            EXPECT_TRUE(inside.contains(place)) << "on the dialog";
            EXPECT_FALSE(board.intersects(place)) << "off the board";
        }
    }
}

// Gold for right at once, silver for right after "Nochmal", none for a solved exercise; the line at the
// end counts the gold ones.
TEST(SeriesExtras, StarsTellFirstTriesFromRetriesAndTheEndSaysHowItWent)
{
    // Right types the answer at once. Retry checks a wrong digit first, then tries again and
    // answers. Solved checks a wrong digit and has the solution shown.
    enum Plan { Right, Retry, Solved };
    struct Row
    {
        const char *Name;
        std::vector<Plan> Plans;
        QList<QColor> Stars;
        const char *End;
    };
    const QColor gold = SeriesProgress::Gold;
    const QColor silver = SeriesProgress::Silver;
    // In the row with one solved exercise, the first gives no star, the second gold and the third
    // silver: two stars, but only one right at the first try.
    const Row rows[] = {
        {"perfect", {Right, Right, Right}, {gold, gold, gold}, "3 von 3 beim ersten Mal richtig"},
        {"one retry", {Right, Retry, Right}, {gold, silver, gold}, "2 von 3 beim ersten Mal richtig"},
        {"one solved", {Solved, Right, Retry}, {gold, silver}, "1 von 3 beim ersten Mal richtig"},
        {"all solved", {Solved, Solved, Solved}, {}, "0 von 3 beim ersten Mal richtig"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Series s("[Extras]\r\nZiffernfeld=0\r\n", kPlus10);
        SeriesProgress &progress = *s.Extras->Progress();
        for (size_t i = 0; i < row.Plans.size(); ++i) {
            const Exercise posed = s.Running.Current();
            if (row.Plans[i] != Right) {
                s.Running.Type(posed.Answer() == QStringLiteral("9") ? u'8' : u'9');
                ASSERT_EQ(s.Running.Check(), ExerciseSeries::Verdict::Wrong);
                if (row.Plans[i] == Solved) {
                    s.Running.ShowSolution();
                } else {
                    s.Running.TryAgain();
                    // One wrong digit was typed, so one Erase empties the answer before the right
                    // one is typed.
                    s.Running.Erase();
                }
            }
            if (row.Plans[i] != Solved) {
                for (const QChar key : posed.Answer())
                    s.Running.Type(key);
                ASSERT_EQ(s.Running.Check(), ExerciseSeries::Verdict::Right);
            }
            QCoreApplication::processEvents();
            // Next is held back after the last exercise, so the summary is checked both before and
            // after the series ends.
            if (i + 1 < row.Plans.size()) {
                EXPECT_EQ(progress.Text(), QStringLiteral("Aufgabe %1 von 3").arg(i + 1));
                s.Running.Next();
            }
        }
        EXPECT_EQ(progress.Stars(), row.Stars);
        EXPECT_EQ(progress.Text(), QString::fromUtf8(row.End));
        s.Running.Next();
        QCoreApplication::processEvents();
        EXPECT_EQ(progress.Text(), QString::fromUtf8(row.End)) << "it stays while the reward is shown";
    }
}

// "Vorlesen" and F3 say the exercise again, the solved line once the solution is shown; the key never
// takes the focus from the dialog's own buttons.
TEST(SeriesExtras, ReadAloudKeyAndF3SayTheExerciseAgain)
{
    Series s("[Extras]\r\nVorlesen=1\r\n", kPlus10);
    PadButton *again = s.Extras->ReadAloudKey();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->accessibleName(), QStringLiteral("Vorlesen"));
    EXPECT_FALSE(again->icon().isNull());
    EXPECT_GE(again->width(), 48);
    EXPECT_GE(again->height(), 48);
    EXPECT_EQ(again->focusPolicy(), Qt::NoFocus);
    // Lets the automatic reading of the first exercise happen, so that clearing the list below
    // leaves only what the key and F3 cause.
    QTest::qWait(150);
    const Exercise posed = s.Running.Current();
    const QString question = speech::SpokenText::Exercise(QString(), posed.DisplayText);
    s.Voice.Said.clear();
    QTest::mouseClick(again, Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_EQ(s.Voice.Said, QStringList{question});
    s.Dialog.activateWindow();
    QTest::keyClick(&s.Dialog, Qt::Key_F3);
    QTest::qWait(10);
    EXPECT_EQ(s.Voice.Said, QStringList({question, question}));
    s.Running.Type(posed.Answer() == QStringLiteral("9") ? u'8' : u'9');
    ASSERT_EQ(s.Running.Check(), ExerciseSeries::Verdict::Wrong);
    s.Running.ShowSolution();
    // Waits for the solution to be read by itself; the list is then cleared, so the entry checked
    // at the end comes from F3 alone.
    QTest::qWait(150);
    s.Voice.Said.clear();
    QTest::keyClick(&s.Dialog, Qt::Key_F3);
    QTest::qWait(10);
    EXPECT_EQ(s.Voice.Said, QStringList{speech::SpokenText::Solution(posed.DisplayText + posed.Answer())});
}

TEST(SeriesExtras, NoReadAloudKeyWithoutReadingAloud)
{
    Series s("", kPlus10);
    EXPECT_EQ(s.Extras->ReadAloudKey(), nullptr);
    QTest::keyClick(&s.Dialog, Qt::Key_F3);
    // Long enough for the delayed automatic reading as well, so neither that nor F3 may say
    // anything.
    QTest::qWait(150);
    EXPECT_TRUE(s.Voice.Said.isEmpty());
}
