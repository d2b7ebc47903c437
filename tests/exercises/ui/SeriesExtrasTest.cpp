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

constexpr int kLineTop = 130;
constexpr qint16 kPlus10 = 2;
constexpr qint16 kCompare10 = 21;
constexpr qint16 kTwoUnknowns = 15;

// A series behind a bare dialog of the series' template, answering keys as the series dialogs do.
struct Series
{
    Series(const QByteArray &profile, qint16 generator, QSize screenSize = {1024, 768})
        : screen(screenSize.width(), screenSize.height()),
          line(generator == kCompare10     ? Exercise::Line::Comparison
               : generator == kTwoUnknowns ? Exercise::Line::Two
                                           : Exercise::Line::One),
          series({generator, 10, 3, 1, line}, draw),
          dialog(nullptr, generator == kCompare10 ? res::IDD_COMPARISON : res::IDD_SERIES)
    {
        dirs.writeProfile(profile);
        extras = new SeriesExtras(
            dialog, series, line, [this](QChar key) { press(key); }, kLineTop);
        series.Begin();
        // The panel is filled once the dialog has been painted.
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(10);
    }

    void press(QChar key)
    {
        if (key == QChar(NumberPad::Enter)) {
            if (series.AwaitsNext()) {
                series.Next();
                dialog.SetDlgItemText(1, QStringLiteral("&OK"));
                dialog.SetDlgItemText(res::IDC_PRAISE, QString());
            } else if (series.Check() == ExerciseSeries::Verdict::Right) {
                dialog.SetDlgItemText(1, QStringLiteral("&Nächste"));
                dialog.SetDlgItemText(res::IDC_PRAISE, QStringLiteral("Super!"));
            }
        } else if (key == QChar(NumberPad::Backspace)) {
            series.Erase();
        } else {
            series.Type(key);
        }
    }
    void click(QChar key)
    {
        for (PadButton *button : extras->Pad()->Buttons())
            if (button->Key() == key)
                QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void clickAnswer()
    {
        for (const QChar key : series.Current().Answer())
            click(key);
        click(QChar(NumberPad::Enter));
    }

    ScreenOverride screen;
    TestDirectories dirs;
    FakeVoice voice;
    Draw draw{1};
    Exercise::Line line;
    ExerciseSeries series;
    win::TDialog dialog;
    SeriesExtras *extras;
};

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
        const char *profile;
        bool pad;
        bool progress;
    };
    const Row rows[] = {
        {"", true, true},
        {"[Extras]\r\nZiffernfeld=0\r\n", false, true},
        {"[Extras]\r\nFortschritt=0\r\n", true, false},
        {"[Extras]\r\nZiffernfeld=0\r\nFortschritt=0\r\n", false, false},
    };
    const QSize plain = templateSize(res::IDD_SERIES);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.profile);
        Series s(row.profile, kPlus10);
        EXPECT_EQ(s.extras->Pad() != nullptr, row.pad);
        EXPECT_EQ(s.extras->Progress() != nullptr, row.progress);
        s.dialog.repaint();
        s.dialog.repaint();
        QTest::qWait(10);
        EXPECT_EQ(s.dialog.findChildren<SeriesProgress *>().size(), row.progress ? 1 : 0)
            << "the panel is filled once, however often the board is painted";
        EXPECT_EQ(s.dialog.ClientSize(), plain) << "the template's area is as it was";
        if (row.pad || row.progress) {
            EXPECT_GT(s.dialog.width(), plain.width());
            EXPECT_EQ(s.dialog.height(), plain.height()) << "the panel fits beside the board";
            EXPECT_LE(s.dialog.width(), 1024 - 20) << "fits a 1024 x 768 screen with its frame";
        } else {
            EXPECT_EQ(s.dialog.size(), plain) << "without extras the dialog is exactly as before";
        }
    }
}

// A whole series of three answered by pad clicks alone, with the progress following every step.
TEST(SeriesExtras, PadAnswersAndProgressFollows)
{
    Series s("", kPlus10);
    ASSERT_NE(s.extras->Pad(), nullptr);
    SeriesProgress &progress = *s.extras->Progress();
    EXPECT_EQ(progress.Text(), QStringLiteral("Aufgabe 1 von 3"));
    EXPECT_TRUE(progress.Stars().isEmpty());
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(progress.Text(), QStringLiteral("Aufgabe %1 von 3").arg(number));
        s.clickAnswer();
        EXPECT_EQ(s.series.GetState(), ExerciseSeries::State::AnsweredRight);
        EXPECT_EQ(progress.Stars().size(), number);
        EXPECT_EQ(s.extras->Pad()->OkKey()->text(), QStringLiteral("Nächste"));
        EXPECT_EQ(progress.Text(), number < 3 ? QStringLiteral("Aufgabe %1 von 3").arg(number)
                                              : QStringLiteral("3 von 3 beim ersten Mal richtig"))
            << "the last exercise's line stays until Nächste";
        s.click(QChar(NumberPad::Enter));
    }
    EXPECT_EQ(s.series.GetState(), ExerciseSeries::State::Ended);
    EXPECT_TRUE(s.series.EarnedReward());
}

TEST(SeriesExtras, ComparisonGetsItsSymbols)
{
    Series s("", kCompare10);
    ASSERT_NE(s.extras->Pad(), nullptr);
    EXPECT_EQ(s.extras->Pad()->Buttons().size(), 5);
    const Exercise posed = s.series.Current();
    EXPECT_EQ(s.extras->LineText()->text(), posed.LeftSide + QStringLiteral(" ? ") + posed.RightSide);
    s.click(QChar(u'='));
    EXPECT_EQ(s.extras->LineText()->text(), posed.LeftSide + QStringLiteral(" = ") + posed.RightSide);
    s.click(QChar(NumberPad::Backspace));
    s.clickAnswer();
    EXPECT_EQ(s.series.RightCount(), 1);
}

// The board's line as a screen reader reads it, kept up to date as the child types.
TEST(SeriesExtras, LineTextFollowsTheTyping)
{
    Series s("", kPlus10);
    const Exercise posed = s.series.Current();
    ExerciseLineText &line = *s.extras->LineText();
    EXPECT_EQ(line.text(), posed.DisplayText + QStringLiteral("?"));
    EXPECT_EQ(line.geometry().bottom() + 1, kLineTop + 40) << "it lies over the line";
    const QString answer = posed.Answer();
    s.click(answer[0]);
    EXPECT_EQ(line.text(),
              posed.DisplayText + answer.left(1) + (answer.size() > 1 ? QStringLiteral("?") : QString()));
    s.click(QChar(NumberPad::Backspace));
    EXPECT_EQ(line.text(), posed.DisplayText + QStringLiteral("?"));
}

// The unknowns read both lines, and a shown solution reads as the solved line.
TEST(SeriesExtras, LineTextOfUnknownsAndOfTheSolution)
{
    Series s("[Extras]\r\nZiffernfeld=0\r\n", kTwoUnknowns);
    const Exercise posed = s.series.Current();
    ASSERT_EQ(posed.Kind, Exercise::Line::Two);
    const QString first = posed.FirstLineText.trimmed() + QStringLiteral(", ");
    EXPECT_EQ(s.extras->LineText()->text(), first + posed.DisplayText + QStringLiteral("?"));
    s.series.Type(posed.Answer() == QStringLiteral("9") ? u'8' : u'9');
    ASSERT_EQ(s.series.Check(), ExerciseSeries::Verdict::Wrong);
    s.series.ShowSolution();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.extras->LineText()->text(), first + posed.DisplayText + posed.Answer());
}

TEST(SeriesExtras, ReadsAloudOnlyWhenSwitchedOn)
{
    {
        Series s("", kPlus10);
        s.clickAnswer();
        QTest::qWait(150);
        EXPECT_TRUE(s.voice.said.isEmpty()) << "Vorlesen is off by default";
    }
    Series s("[Extras]\r\nVorlesen=1\r\n", kPlus10);
    QTest::qWait(150);
    const Exercise first = s.series.Current();
    ASSERT_EQ(s.voice.said.size(), 1);
    EXPECT_EQ(s.voice.said[0], speech::SpokenText::Exercise(QString(), first.DisplayText));
    s.clickAnswer();
    QTest::qWait(150);
    ASSERT_EQ(s.voice.said.size(), 2);
    EXPECT_EQ(s.voice.said[1], QStringLiteral("Super!")) << "the praise shown";
    s.click(QChar(NumberPad::Enter));
    QTest::qWait(150);
    ASSERT_EQ(s.voice.said.size(), 3);
    EXPECT_EQ(s.voice.said[2], speech::SpokenText::Exercise(QString(), s.series.Current().DisplayText));
}

TEST(SeriesExtras, ReadsTheWrongAnswerQuestionAndTheSolution)
{
    Series s("[Extras]\r\nVorlesen=1\r\nZiffernfeld=0\r\n", kPlus10);
    const Exercise posed = s.series.Current();
    s.series.Type(posed.Answer() == QStringLiteral("9") ? u'8' : u'9');
    EXPECT_EQ(s.series.Check(), ExerciseSeries::Verdict::Wrong);
    QTest::qWait(150);
    EXPECT_EQ(s.voice.said.last(), QStringLiteral("Oh! Nochmal oder Lösen?"));
    s.series.ShowSolution();
    QTest::qWait(150);
    EXPECT_EQ(s.voice.said.last(), speech::SpokenText::Solution(posed.DisplayText + posed.Answer()));
    EXPECT_EQ(s.extras->LineText()->text(), posed.DisplayText + posed.Answer());
    s.dialog.done(2);
    EXPECT_GE(s.voice.stops, 1) << "closing the dialog silences the voice";
}

TEST(SeriesExtras, LineIsALabelToAssistiveTechnology)
{
    Series s("", kPlus10);
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(s.extras->LineText());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    EXPECT_EQ(line->text(QAccessible::Name), s.series.Current().DisplayText + QStringLiteral("?"));
    EXPECT_FALSE(s.extras->LineText()->autoFillBackground()) << "it must not cover the board";
}

// Beside the board where both fit, below it on a small screen, and on a screen too small even for that
// the board alone: the whole dialog on the screen with its frame, every key at least 36 x 36.
TEST(SeriesExtras, PanelPlacePerScreenSize)
{
    using Where = PanelPlace::Where;
    struct Row
    {
        const char *name;
        QSize screen;
        qint16 generator;
        Where where;
    };
    const Row rows[] = {
        {"640 x 480", {640, 480}, kPlus10, Where::Below},
        {"640 x 480, comparisons", {640, 480}, kCompare10, Where::Below},
        {"800 x 600", {800, 600}, kPlus10, Where::Beside},
        {"1024 x 768", {1024, 768}, kPlus10, Where::Beside},
        {"1920 x 1080", {1920, 1080}, kCompare10, Where::Beside},
        {"a tiny screen", {560, 400}, kPlus10, Where::None},
    };
    const QSize frame(2, 22);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Series s("[Extras]\r\nVorlesen=1\r\n", row.generator, row.screen);
        EXPECT_EQ(s.extras->Place(), row.where);
        EXPECT_EQ(s.extras->LineText()->text().isEmpty(), false);
        if (row.where == Where::None) {
            EXPECT_EQ(s.extras->Pad(), nullptr);
            EXPECT_EQ(s.dialog.size(), templateSize(s.line == Exercise::Line::Comparison ? res::IDD_COMPARISON
                                                                                         : res::IDD_SERIES));
            continue;
        }
        ASSERT_NE(s.extras->Pad(), nullptr);
        ASSERT_NE(s.extras->Progress(), nullptr);
        EXPECT_LE(s.dialog.width() + frame.width(), row.screen.width());
        EXPECT_LE(s.dialog.height() + frame.height(), row.screen.height());
        const QRect inside(QPoint(0, 0), s.dialog.size());
        const QRect board(QPoint(0, 0), s.dialog.ClientSize());
        for (PadButton *key : s.dialog.findChildren<PadButton *>()) {
            SCOPED_TRACE(key->accessibleName().toStdString());
            const QRect place(key->mapTo(&s.dialog, QPoint(0, 0)), key->size());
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
    enum Plan { Right, Retry, Solved };
    struct Row
    {
        const char *name;
        std::vector<Plan> plans;
        QList<QColor> stars;
        const char *end;
    };
    const QColor gold = SeriesProgress::Gold;
    const QColor silver = SeriesProgress::Silver;
    const Row rows[] = {
        {"perfect", {Right, Right, Right}, {gold, gold, gold}, "3 von 3 beim ersten Mal richtig"},
        {"one retry", {Right, Retry, Right}, {gold, silver, gold}, "2 von 3 beim ersten Mal richtig"},
        {"one solved", {Solved, Right, Retry}, {gold, silver}, "1 von 3 beim ersten Mal richtig"},
        {"all solved", {Solved, Solved, Solved}, {}, "0 von 3 beim ersten Mal richtig"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Series s("[Extras]\r\nZiffernfeld=0\r\n", kPlus10);
        SeriesProgress &progress = *s.extras->Progress();
        for (size_t i = 0; i < row.plans.size(); ++i) {
            const Exercise posed = s.series.Current();
            if (row.plans[i] != Right) {
                s.series.Type(posed.Answer() == QStringLiteral("9") ? u'8' : u'9');
                ASSERT_EQ(s.series.Check(), ExerciseSeries::Verdict::Wrong);
                if (row.plans[i] == Solved) {
                    s.series.ShowSolution();
                } else {
                    s.series.TryAgain();
                    s.series.Erase();
                }
            }
            if (row.plans[i] != Solved) {
                for (const QChar key : posed.Answer())
                    s.series.Type(key);
                ASSERT_EQ(s.series.Check(), ExerciseSeries::Verdict::Right);
            }
            QCoreApplication::processEvents();
            if (i + 1 < row.plans.size()) {
                EXPECT_EQ(progress.Text(), QStringLiteral("Aufgabe %1 von 3").arg(i + 1));
                s.series.Next();
            }
        }
        EXPECT_EQ(progress.Stars(), row.stars);
        EXPECT_EQ(progress.Text(), QString::fromUtf8(row.end));
        s.series.Next();
        QCoreApplication::processEvents();
        EXPECT_EQ(progress.Text(), QString::fromUtf8(row.end)) << "it stays while the reward is shown";
    }
}

// "Vorlesen" and F3 say the exercise again, the solved line once the solution is shown; the key never
// takes the focus from the dialog's own buttons.
TEST(SeriesExtras, ReadAloudKeyAndF3SayTheExerciseAgain)
{
    Series s("[Extras]\r\nVorlesen=1\r\n", kPlus10);
    PadButton *again = s.extras->ReadAloudKey();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->accessibleName(), QStringLiteral("Vorlesen"));
    EXPECT_FALSE(again->icon().isNull());
    EXPECT_GE(again->width(), 48);
    EXPECT_GE(again->height(), 48);
    EXPECT_EQ(again->focusPolicy(), Qt::NoFocus);
    QTest::qWait(150);
    const Exercise posed = s.series.Current();
    const QString question = speech::SpokenText::Exercise(QString(), posed.DisplayText);
    s.voice.said.clear();
    QTest::mouseClick(again, Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_EQ(s.voice.said, QStringList{question});
    s.dialog.activateWindow();
    QTest::keyClick(&s.dialog, Qt::Key_F3);
    QTest::qWait(10);
    EXPECT_EQ(s.voice.said, QStringList({question, question}));
    s.series.Type(posed.Answer() == QStringLiteral("9") ? u'8' : u'9');
    ASSERT_EQ(s.series.Check(), ExerciseSeries::Verdict::Wrong);
    s.series.ShowSolution();
    QTest::qWait(150);
    s.voice.said.clear();
    QTest::keyClick(&s.dialog, Qt::Key_F3);
    QTest::qWait(10);
    EXPECT_EQ(s.voice.said, QStringList{speech::SpokenText::Solution(posed.DisplayText + posed.Answer())});
}

TEST(SeriesExtras, NoReadAloudKeyWithoutReadingAloud)
{
    Series s("", kPlus10);
    EXPECT_EQ(s.extras->ReadAloudKey(), nullptr);
    QTest::keyClick(&s.dialog, Qt::Key_F3);
    QTest::qWait(150);
    EXPECT_TRUE(s.voice.said.isEmpty());
}
