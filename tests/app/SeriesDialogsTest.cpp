// SPDX-License-Identifier: GPL-3.0-or-later
// The series dialogs kept between series: a series in a kept dialog opens exactly as in a new one, whatever
// the series before it left on the board, in its counters or in its panel, and a change of what the dialog
// was built with takes effect.
#include "app/SeriesDialogs.h"
#include "app/AppHarness.h"
#include "exercises/ui/ExerciseLineText.h"
#include "exercises/ui/LearnDialog.h"
#include "exercises/ui/ModalAnswerer.h"
#include "exercises/ui/NumberPad.h"
#include "platform/TDialog.h"
#include "platform/TFont.h"
#include "settings/Profile.h"
#include "support/CoreFakes.h"

#include <QPointer>
#include <QTimer>
#include <functional>

namespace {

namespace key = settings::key;

struct SeriesDialogsFixture : AppHarness
{
    // Both series of a row draw the same exercises: the draw is seeded from the clock.
    FakeClock Clock{QDateTime(QDate(2024, 3, 1), QTime(8, 15, 30))};

    struct Shown
    {
        QPointer<LearnDialog> Dialog;
        QImage Picture;
        QString Title;
    };

    // Runs the command's series; once it has painted and filled its panel, act looks at it or changes it,
    // then Escape ends it.
    Shown Run(int command, const std::function<void(LearnDialog &)> &act = {})
    {
        Shown shown;
        int ticks = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *series = qobject_cast<LearnDialog *>(QApplication::activeModalWidget());
            if (shown.Dialog || !series || !series->isVisible() || ++ticks < 4)
                return;
            shown.Dialog = series;
            shown.Picture = series->grab().toImage();
            shown.Title = series->windowTitle();
            if (act)
                act(*series);
            QTest::keyClick(series, Qt::Key_Escape);
        });
        poll.start(5);
        App->Command(command);
        return shown;
    }
};

void write(const QList<std::pair<settings::IntKey, int>> &values)
{
    for (const auto &[intKey, value] : values)
        ASSERT_TRUE(settings::Profile::Write(intKey, value));
}

void type(LearnDialog &series, const QString &keys)
{
    for (const QChar c : keys)
        QTest::keyClick(&series, c.toLatin1());
}

QString wrongAnswer(const LearnDialog &series)
{
    const QString right = series.Series().Current().Answer();
    return (right.front() == u'9' ? QStringLiteral("8") : QStringLiteral("9")) + right.mid(1);
}

int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

TEST_F(SeriesDialogsFixture, ASeriesInAKeptDialogOpensAsInANewOne)
{
    using Values = QList<std::pair<settings::IntKey, int>>;
    struct Row
    {
        const char *Name;
        // What the first series leaves behind.
        std::function<void(LearnDialog &)> Leave;
        // [Extras] and colours for the first series, and for the second and the new dialog it is compared
        // with; the dialog is kept when they are the same.
        Values Before;
        Values After;
        int SecondCommand = 5033;
    };
    const Row rows[] = {
        {"AnswerTyped", [](LearnDialog &series) { type(series, wrongAnswer(series).left(1)); }, {}, {}},
        {"WrongAnswerTriedAgain",
         [](LearnDialog &series) {
             ModalAnswerer notCorrect(&series);
             notCorrect.ThenKey(Qt::Key_Return); // "&Nochmal"
             type(series, wrongAnswer(series));
             QTest::keyClick(&series, Qt::Key_Return);
         },
         {},
         {}},
        {"SolutionShown",
         [](LearnDialog &series) {
             ModalAnswerer notCorrect(&series);
             notCorrect.ThenKey(Qt::Key_Escape); // "&Lösen"
             type(series, wrongAnswer(series));
             QTest::keyClick(&series, Qt::Key_Return);
         },
         {},
         {}},
        {"RightAnswerPraised",
         [](LearnDialog &series) {
             type(series, series.Series().Current().Answer());
             QTest::keyClick(&series, Qt::Key_Return);
         },
         {},
         {}},
        {"TwoExercisesAnswered",
         [](LearnDialog &series) {
             for (int i = 0; i < 2; ++i) {
                 type(series, series.Series().Current().Answer());
                 QTest::keyClick(&series, Qt::Key_Return);
                 QTest::keyClick(&series, Qt::Key_Return);
             }
             ASSERT_EQ(series.Series().Number(), 3);
         },
         {},
         {}},
        {"AnotherKindOfTheSameLine",
         [](LearnDialog &series) {
             type(series, series.Series().Current().Answer());
             QTest::keyClick(&series, Qt::Key_Return);
         },
         {},
         {},
         5008},
        {"PadSwitchedOff", {}, {{key::NumberPad, 1}}, {{key::NumberPad, 0}, {key::Progress, 0}}},
        {"PadSwitchedOn",
         {},
         {{key::NumberPad, 0}, {key::Progress, 0}},
         {{key::NumberPad, 1}, {key::Progress, 1}}},
        {"ColourChanged", {}, {}, {{key::Red, 0}, {key::Green, 128}, {key::Blue, 255}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Dirs.WriteProfile({});
        Start();
        write(row.After);
        const Shown fresh = Run(row.SecondCommand);
        ASSERT_FALSE(fresh.Picture.isNull());

        Dirs.WriteProfile({});
        Start();
        write(row.Before);
        const Shown first = Run(5033, row.Leave);
        ASSERT_TRUE(first.Dialog);
        write(row.After);
        int number = 0;
        int typed = -1;
        qsizetype outcomes = -1;
        QString lineText;
        QString shownLine;
        const Shown again = Run(row.SecondCommand, [&](LearnDialog &series) {
            number = series.Series().Number();
            typed = series.Series().TypedCount();
            outcomes = series.Series().Outcomes().size();
            shownLine = series.Series().ShownLine();
            if (const auto *line = series.findChild<ExerciseLineText *>())
                lineText = line->Text();
        });
        ASSERT_TRUE(again.Dialog);
        if (row.Before.isEmpty() && row.After.isEmpty()) {
            EXPECT_EQ(again.Dialog, first.Dialog) << "the dialog was kept";
        }
        EXPECT_EQ(again.Title, fresh.Title);
        EXPECT_EQ(number, 1);
        EXPECT_EQ(typed, 0);
        EXPECT_EQ(outcomes, 0);
        EXPECT_EQ(lineText, shownLine);
        EXPECT_EQ(again.Dialog->findChild<NumberPad *>() != nullptr,
                  settings::Profile::Read(key::NumberPad) != 0);
        EXPECT_EQ(differingPixels(again.Picture, fresh.Picture), 0)
            << "the board, the buttons, the praise line and the panel as a new dialog shows them";
    }
}

// What the first series of a process loads once (its exercise font sized, its template font measured) is
// loaded on the idle turns after the main window's first frame; whichever comes first, the warm-up or the
// first series, the other sizes and measures nothing again.
TEST_F(SeriesDialogsFixture, TheFirstSeriesFindsItsFontsLoadedAhead)
{
    Start();
    QTest::qWait(200);
    const int sized = win::TFont::SizedFonts();
    const int measured = win::TDialog::MeasuredFonts();
    ASSERT_TRUE(Run(5033).Dialog);
    EXPECT_EQ(win::TFont::SizedFonts(), sized) << "the first series sized a font of its own";
    EXPECT_EQ(win::TDialog::MeasuredFonts(), measured) << "the first series measured its template font";
}

TEST_F(SeriesDialogsFixture, ASeriesOpenedAtOnceShowsAsOneOpenedAfterTheWarmUp)
{
    // The first at once, its warm-up left to the idle turns of its modal loop; the second in a program
    // started again, with every font loaded ahead.
    Start();
    const Shown atOnce = Run(5033);
    ASSERT_TRUE(atOnce.Dialog);
    const int sized = win::TFont::SizedFonts();
    const int measured = win::TDialog::MeasuredFonts();
    QTest::qWait(200);
    EXPECT_EQ(win::TFont::SizedFonts(), sized) << "the warm-up sized a font again";
    EXPECT_EQ(win::TDialog::MeasuredFonts(), measured);
    Start();
    QTest::qWait(200);
    const Shown afterWarmUp = Run(5033);
    ASSERT_TRUE(afterWarmUp.Dialog);
    EXPECT_EQ(differingPixels(atOnce.Picture, afterWarmUp.Picture), 0);
}

TEST_F(SeriesDialogsFixture, AWindowClosedBeforeItsWarmUpEndsIt)
{
    const int sized = win::TFont::SizedFonts();
    const int measured = win::TDialog::MeasuredFonts();
    {
        QWidget window;
        SeriesDialogs::PrepareFirst(window);
    }
    QTest::qWait(200);
    EXPECT_EQ(win::TFont::SizedFonts(), sized);
    EXPECT_EQ(win::TDialog::MeasuredFonts(), measured);
}
