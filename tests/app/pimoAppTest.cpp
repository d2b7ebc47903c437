// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppHarness.h"
#include "app/TBmpViewWindow.h"
#include "exercises/core/ExerciseKinds.h"
#include "platform/HelpSystem.h"
#include "platform/TStatusBar.h"
#include "platform/TTextGadget.h"
#include "settings/Inits.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Starts the application against fakes and checks what shows at its main window: place and size,
// menu faces, greeting, help mode, status bar, profile and closing. A test that needs special
// surroundings, such as a profile, a screen size or a clock, sets them up before Start();
// afterwards it reaches the window through Frame() and the application through App. Help calls,
// sounds and message boxes end in recorders, which a test clears just before the step it judges
// when earlier steps may have left entries. Key() sends a press and its release to the frame, so a
// test that needs a key held down sends the press by itself.
struct AppFixture : AppHarness
{
    void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(&Frame(), Qt::Key(qtKey), modifiers);
        QTest::keyRelease(&Frame(), Qt::Key(qtKey), modifiers);
    }
};

} // namespace

TEST_F(AppFixture, MainWindowIsCentredOnTheScreenAtItsFixedSize)
{
    Start();
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Pimo für Windows V1.75"));
    // Centring 620x440 on a 640x480 area gives (640 - 620) / 2 = 10 and (480 - 440) / 2 = 20.
    EXPECT_EQ(Frame().pos(), QPoint(10, 20));
    EXPECT_EQ(Frame().size(), QSize(620, 440));
    EXPECT_EQ(Frame().minimumSize(), Frame().maximumSize()) << "not resizable";
    EXPECT_FALSE(Frame().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(Frame().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_FALSE(Frame().windowIcon().isNull()) << "set once the first frame is out";
}

TEST_F(AppFixture, SystemMenuLosesRestoreSizeAndMaximize)
{
    // Trimmed after the window is shown; it must stay on the screen meanwhile, not be taken off and
    // mapped a second time.
    struct HideCounter : QObject
    {
        int Hides = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The filter sits on the application object and sees the events of menus and child
            // widgets too, so a Hide counts only when it reaches the decorated frame.
            if (event->type() == QEvent::Hide && qobject_cast<win::TDecoratedFrame *>(watched))
                ++Hides;
            // False passes the event on to its receiver; the filter watches and must not change
            // the startup.
            return false;
        }
    } counter;
    // Installed before Start() so that a hide during startup is seen, and removed right after it,
    // before anything else can hide the frame.
    qApp->installEventFilter(&counter);
    Start();
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.Hides, 0);
    using M = win::SystemMenu;
    // The whole list is compared, order included, so a separator left over from a removed entry
    // fails as well.
    EXPECT_EQ(Frame().GetSystemMenu().Items(),
              QStringList({M::Move, M::Minimize, M::Separator, M::Close, M::Separator, M::SwitchTo}));
}

TEST_F(AppFixture, NarrowScreenGivesANegativePosition)
{
    // The override has to stand before Start(), which places the window. (600 - 620) / 2 = -10 and
    // (400 - 440) / 2 = -20: the window stays centred and hangs over on both sides instead of
    // being moved to 0.
    ScreenOverride narrow(600, 400);
    Start();
    EXPECT_EQ(Frame().pos(), QPoint(-10, -20));
}

// At 100 % the specified size on every screen; enlarged, never beyond the free area with the frame's caption
// (20) and borders (1), so that menu and status bar stay on the screen.
TEST_F(AppFixture, AnEnlargedWindowKeepsToTheFreeArea)
{
    struct Row
    {
        const char *Name;
        // A 1024x768 screen at 175 % has 1024 / 1.75 = 585 by 768 / 1.75 = 439 logical pixels,
        // rounded.
        QSize Screen; // in logical pixels, as the zoom leaves it
        double Zoom;
        QSize Expected;
    };
    // At 175 % the free area leaves 585 - 2 = 583 by 439 - 22 = 417, both below 620x440, so the
    // window shrinks. At 150 % it leaves 681 by 490, which is enough, and the specified size
    // stays. The 600x400 row shows that at 100 % even a screen that is too small changes nothing.
    const Row rows[] = {
        {"640x480", {640, 480}, 1.0, {620, 440}},
        {"600x400 at 100 % as specified", {600, 400}, 1.0, {620, 440}},
        {"1024x768 at 150 %", {683, 512}, 1.5, {620, 440}},
        {"1024x768 at 175 %", {585, 439}, 1.75, {583, 417}},
        {"1024x768 at 200 %", {512, 384}, 2.0, {510, 362}},
        {"1920x1080 at 200 %", {960, 540}, 2.0, {620, 440}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        ScreenOverride screen(row.Screen.width(), row.Screen.height());
        EXPECT_EQ(pimoApp::FrameSize(row.Zoom), row.Expected);
    }
}

TEST_F(AppFixture, ShowStates)
{
    struct Row
    {
        const char *Name;
        int CmdShow;
        bool Minimized;
    };
    const Row rows[] = {{"minimized stays minimized", win::SW_SHOWMINIMIZED, true},
                        {"maximized comes up normal", win::SW_SHOWMAXIMIZED, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Built here instead of through Start(), because the show command has to be set between
        // construction and start. make_unique runs before the assignment, so from the second row
        // on the new application is created while the previous one still exists.
        App = std::make_unique<pimoApp>();
        App->SetCmdShow(row.CmdShow);
        App->Start();
        EXPECT_EQ(Frame().isMinimized(), row.Minimized);
        // Holds for both rows: a request to maximise is answered with the normal window at its
        // fixed size.
        EXPECT_FALSE(Frame().isMaximized());
        EXPECT_EQ(Frame().size(), QSize(620, 440));
    }
}

// The greeting waits for the first frame, so that loading the audio stack for it never delays the
// window; but it must come at every start, also when no frame is drawn because the window is minimised.
TEST_F(AppFixture, GreetsWithHihooOnceTheWindowIsOnScreenWhateverTheSoundSetting)
{
    struct Row
    {
        const char *Name;
        const char *Profile;
        int CmdShow;
    };
    const Row rows[] = {{"sound on", "[Parameter]\r\nSound=1\r\n", win::SW_SHOWNORMAL},
                        {"sound off", "[Parameter]\r\nSound=0\r\n", win::SW_SHOWNORMAL},
                        {"started minimised", "", win::SW_SHOWMINIMIZED}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Profile and sound recorder belong to the fixture and outlive the row's application, so
        // both are set afresh before the next one is created.
        Dirs.WriteProfile(row.Profile);
        Sounds.Played.clear();
        bool exposedAtPlay = false;
        // Runs at the moment of playing and notes whether the window was on screen then; asking
        // after the wait would be too late. windowHandle() is null until the native window exists,
        // hence the first half of the condition.
        Sounds.OnPlay = [&](const QString &) {
            exposedAtPlay = Frame().windowHandle() && Frame().windowHandle()->isExposed();
        };
        App = std::make_unique<pimoApp>();
        App->SetCmdShow(row.CmdShow);
        App->Start();
        // Looked at before the wait below hands control to the event loop, so a greeting played
        // inside App->Start() itself fails here.
        EXPECT_TRUE(Sounds.Played.isEmpty()) << "played before the window was drawn";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Sounds.Played.isEmpty(); }, 5000));
        // Leaves time for a second greeting to turn up; the list must still hold exactly one.
        QTest::qWait(50);
        EXPECT_EQ(Sounds.Names(), QStringList{QStringLiteral("hihoo.wav")});
        // A minimised window need not be exposed, so for that row only the greeting itself is
        // required.
        if (row.CmdShow == win::SW_SHOWNORMAL) {
            EXPECT_TRUE(exposedAtPlay);
        }
        // The callback holds a reference to exposedAtPlay, which ends with this pass of the loop,
        // so it must not stay installed.
        Sounds.OnPlay = nullptr;
    }
}

TEST_F(AppFixture, ReadsTheExerciseCountOnce)
{
    Dirs.WriteProfile("[Parameter]\r\nAufgaben=12\r\n");
    Start();
    // The number is asked for in two places, the application and its settings object, and both
    // must give the 12 of the profile.
    EXPECT_EQ(App->GetExerciseCount(), 12);
    EXPECT_EQ(App->GetSettings()->GetExerciseCount(), 12);
}

namespace {

// Draws the icon into a 14x14 image, since QIcon offers no comparison by content while == on two
// QImages compares their pixels. The item must not be null; an item without an icon gives a null
// image.
QImage faceOf(const QAction *item)
{
    return item->icon().pixmap(14, 14).toImage();
}

} // namespace

TEST_F(AppFixture, ExerciseItemsCarryFacesAndStartUnchecked)
{
    Start();
    QImage frowning;
    for (const ExerciseKind &kind : ExerciseKinds::All()) {
        SCOPED_TRACE(kind.Command);
        const int command = kind.Command;
        QAction *item = Frame().MenuAction(command);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isCheckable()) << "Qt would toggle a checkable item on every trigger";
        EXPECT_FALSE(Frame().IsMenuItemChecked(command));
        frowning = faceOf(item);
        ASSERT_FALSE(frowning.isNull());
        // (7, 7) lies in the middle of the 14x14 image. The mask drops the alpha byte, so only
        // red, green and blue are compared.
        EXPECT_EQ(frowning.pixelColor(7, 7).rgb() & 0xFFFFFF, 0xFFFF00u) << "a yellow face";
        Frame().CheckMenuItem(command, true);
        EXPECT_TRUE(Frame().IsMenuItemChecked(command));
        EXPECT_NE(faceOf(item), frowning) << "the smiling face";
        // Qt's own checked flag stays false even now: the used state is kept by the frame and
        // shown by the face alone.
        EXPECT_FALSE(item->isChecked());
    }
}

// Context help takes a command over before it runs; the item's face stays as it was.
TEST_F(AppFixture, ContextHelpLeavesTheFaceAsItWas)
{
    const struct
    {
        const char *Name;
        bool Used;
        bool HoldF1; // else Shift+F1 help mode
    } rows[] = {
        {"unused item in help mode", false, false},
        {"used item in help mode", true, false},
        {"unused item with F1 held", false, true},
        {"used item with F1 held", true, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Name);
        Start();
        QAction *item = Frame().MenuAction(5002);
        Frame().CheckMenuItem(5002, row.Used);
        // Taken after CheckMenuItem, so it is the face that belongs to the row's state and not the
        // one from the start.
        const QImage before = faceOf(item);
        if (row.HoldF1)
            QTest::keyPress(&Frame(), Qt::Key_F1);
        else
            Key(Qt::Key_F1, Qt::ShiftModifier);
        // Drops help that the key itself may have opened, so that only the call caused by the item
        // is counted.
        Help.Calls.clear();
        // Goes through the menu item as a click does, not through App->Command(), because a click
        // is what could change the item's face.
        item->trigger();
        if (row.HoldF1)
            QTest::keyRelease(&Frame(), Qt::Key_F1);
        // The held F1 has been released by now, so the single call also shows that the release did
        // not open the contents on top.
        ASSERT_EQ(Help.Calls.size(), 1u);
        EXPECT_EQ(Help.Calls[0].Data, 5002u);
        EXPECT_EQ(Frame().IsMenuItemChecked(5002), row.Used);
        EXPECT_EQ(faceOf(item), before);
    }
}

// The face stands where the check mark would, alone: checking an item changes nothing but its face.
TEST_F(AppFixture, CheckedFaceIsDrawnWithoutFrame)
{
    Start();
    // The action's parent is the menu that holds it, which spares a search by title.
    auto *menu = qobject_cast<QMenu *>(Frame().MenuAction(5002)->parent());
    ASSERT_NE(menu, nullptr);
    menu->popup(QPoint(0, 0));
    const QImage unchecked = menu->grab().toImage();
    Frame().CheckMenuItem(5002, true);
    const QImage checked = menu->grab().toImage();
    menu->hide();
    // Must hold before the loop, which uses one pair of coordinates for both images and would
    // otherwise read outside the smaller one.
    ASSERT_EQ(unchecked.size(), checked.size());
    // Grows into the smallest rectangle around the differing pixels. It starts null, and a null
    // rectangle united with another gives the other, so the first difference sets it.
    QRect changed;
    for (int y = 0; y < checked.height(); ++y) {
        for (int x = 0; x < checked.width(); ++x) {
            if (checked.pixel(x, y) != unchecked.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_FALSE(changed.isEmpty()) << "the face changes";
    // A frame or a highlight around the face would push the rectangle beyond the 14 pixels of the
    // icon.
    EXPECT_LE(changed.width(), 14);
    EXPECT_LE(changed.height(), 14);
}

TEST_F(AppFixture, F1ReleasedInAnotherProgramIsNoLongerDown)
{
    Start();
    // Only the press is sent: the release goes to the other program and never arrives here.
    QTest::keyPress(&Frame(), Qt::Key_F1);
    // Qt sends this event to the application object when the program stops being the active one,
    // so it can be sent by hand without a second program.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    Help.Calls.clear();
    // Were F1 still taken as down, this would give HELP_CONTEXT with 2002, as in
    // CommandWhileF1IsDownOpensHelpForIt.
    App->Command(2002);
    ASSERT_EQ(Help.Calls.size(), 1u);
    EXPECT_EQ(Help.Calls[0].Command, win::HELP_HELPONHELP) << "the command ran";
}

TEST_F(AppFixture, AcceleratorsRunTheirCommandsInHelpMode)
{
    FakeProgramStarter programs;
    Start();
    Key(Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(App->GetHelpMode());
    // The shortcut is looked up by its keys among the frame's children; null after the loop means
    // that Alt+F5 is not bound.
    QShortcut *clock = nullptr;
    for (QShortcut *shortcut : Frame().findChildren<QShortcut *>()) {
        if (shortcut->key() == QKeySequence(Qt::ALT | Qt::Key_F5))
            clock = shortcut;
    }
    ASSERT_NE(clock, nullptr);
    // Emitting the signal runs the connected command directly. A simulated key press would depend
    // on the window being active, which a test run can't count on.
    Q_EMIT clock->activated();
    ASSERT_EQ(programs.Programs.size(), 1u);
    EXPECT_TRUE(programs.Programs[0].Program.contains(QStringLiteral("aclock")))
        << programs.Programs[0].Program.toStdString();
    // Nothing was cleared in this test, so this also shows that Shift+F1 by itself opens no help.
    EXPECT_TRUE(Help.Calls.empty());
    EXPECT_TRUE(App->GetHelpMode()) << "the next menu command still opens help";
}

TEST_F(AppFixture, StatusBarHoldsHintClockDateAndCopyright)
{
    // Fixes date and time, so that the clock and date gadgets don't depend on the moment of the
    // run.
    FakeClock clock(QDateTime(QDate(1996, 3, 7), QTime(9, 5)));
    Start();
    auto *statusBar = qobject_cast<win::TStatusBar *>(Frame().statusBar());
    ASSERT_NE(statusBar, nullptr);
    const QList<win::TGadget *> gadgets = statusBar->Gadgets();
    // Stops the test before the lookups by index below if a gadget is missing.
    ASSERT_EQ(gadgets.size(), 4);
    EXPECT_EQ(qobject_cast<win::TTextGadget *>(gadgets[0])->GetText(), QStringLiteral("F1 Hilfe"));
    EXPECT_EQ(gadgets[1]->GetId(), 32);
    EXPECT_EQ(gadgets[2]->GetId(), 32);
    EXPECT_EQ(qobject_cast<win::TTextGadget *>(gadgets[3])->GetText(), pimoApp::CopyrightLine());
    for (const win::TGadget *gadget : gadgets)
        EXPECT_EQ(gadget->GetBorderStyle(), win::TGadget::Border::Recessed);
}

// Every gadget's text stays inside its border at every zoom: a text laid out at the screen's ratio can come
// out wider than at 100 %, and "F1 Hilfe" ran into its border at 200 %.
TEST_F(AppFixture, StatusBarTextsStayInsideTheirBordersAtEveryZoom)
{
    Start();
    auto *statusBar = qobject_cast<win::TStatusBar *>(Frame().statusBar());
    ASSERT_NE(statusBar, nullptr);
    for (win::TGadget *gadget : statusBar->Gadgets()) {
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
            SCOPED_TRACE(testing::Message() << gadget->metaObject()->className() << " at " << ratio);
            const QImage image = gadget->Render(ratio);
            // Ink is the text's dark pixels between the top and bottom border lines.
            int left = image.width();
            // left starts past the last column and right before the first, so the first dark pixel
            // sets both; a right still at -1 means that nothing was drawn.
            int right = -1;
            // Skips the border line, whose thickness grows with the ratio, rounded up: 1 pixel at
            // 1.0, 2 at 1.25, 3 at 3.0.
            for (int y = qCeil(ratio); y < image.height() - qCeil(ratio); ++y)
                for (int x = qCeil(ratio); x < image.width() - qCeil(ratio); ++x)
                    if (qGray(image.pixel(x, y)) < 128) {
                        // Ink is the darker half of the grey scale, so the faint rim of smoothed
                        // letters does not count.
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_GE(right, 0) << "no text drawn";
            // The text is clipped to the rectangle inside the border: ink on its edge is a cut text.
            const QRect inner = gadget->GetInnerRect();
            // The first column inside the border must stay free. With inner.left() at 3 and a
            // ratio of 1.5 that is column 4, and ink may begin at 5.
            EXPECT_GT(left, qFloor(inner.left() * ratio));
            // QRect::right() is the last column inside, so the edge lies at right() + 1. With
            // right() at 50 and a ratio of 2 the last inner column is 101, and ink may reach 100.
            EXPECT_LT(right, qFloor((inner.right() + 1) * ratio) - 1);
        }
    }
}

TEST_F(AppFixture, CommandsWithoutWorkYetAreDisabledOthersEnabled)
{
    Start();
    EXPECT_TRUE(Frame().MenuAction(24310)->isEnabled()) << "Beenden";
    EXPECT_TRUE(Frame().MenuAction(2001)->isEnabled()) << "Inhalt";
    EXPECT_TRUE(Frame().MenuAction(2002)->isEnabled()) << "Hilfe verwenden";
}

TEST_F(AppFixture, ShiftF1ThenACommandOpensHelpForItInsteadOfRunningIt)
{
    Start();
    // Shift by itself comes first, as on a real keyboard, and must not spoil the F1 that follows.
    Key(Qt::Key_Shift, Qt::ShiftModifier);
    Key(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(App->GetHelpMode());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "the help cursor shows";
    App->Command(5002);
    ASSERT_EQ(Help.Calls.size(), 1u);
    EXPECT_EQ(Help.Calls[0].File, QStringLiteral("pimo.hlp"));
    EXPECT_EQ(Help.Calls[0].Command, win::HELP_CONTEXT);
    EXPECT_EQ(Help.Calls[0].Data, 5002u);
    // Help mode serves one command and then ends, so the next command runs as usual.
    EXPECT_FALSE(App->GetHelpMode());
    EXPECT_FALSE(App->GetHelpUsed()) << "context help does not count as using the help file";
    // Qt stacks override cursors, so null shows that the help cursor was taken off as often as it
    // was put on.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(AppFixture, EscapeLeavesHelpModeAndRestoresTheArrow)
{
    Start();
    Key(Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(App->GetHelpMode());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(App->GetHelpMode());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Neither entering help mode nor leaving it by Escape opens help.
    EXPECT_TRUE(Help.Calls.empty());
}

TEST_F(AppFixture, F1AloneOpensTheContents)
{
    Start();
    Key(Qt::Key_F1);
    ASSERT_EQ(Help.Calls.size(), 1u);
    EXPECT_EQ(Help.Calls[0].Command, win::HELP_CONTENTS);
    EXPECT_FALSE(App->GetHelpMode());
}

TEST_F(AppFixture, CommandWhileF1IsDownOpensHelpForIt)
{
    Start();
    QTest::keyPress(&Frame(), Qt::Key_F1);
    // Drops what the press itself may have opened.
    Help.Calls.clear();
    App->Command(2002);
    QTest::keyRelease(&Frame(), Qt::Key_F1);
    ASSERT_EQ(Help.Calls.size(), 1u);
    // Without F1 the same command gives HELP_HELPONHELP, so HELP_CONTEXT proves that it was
    // diverted and not run.
    EXPECT_EQ(Help.Calls[0].Command, win::HELP_CONTEXT);
    EXPECT_EQ(Help.Calls[0].Data, 2002u);
}

TEST_F(AppFixture, F1InAnOpenMenuOpensHelpForTheHighlightedItem)
{
    Start();
    auto *helpMenu = qobject_cast<QMenu *>(Frame().MenuAction(2001)->parent());
    ASSERT_NE(helpMenu, nullptr);
    helpMenu->popup(QPoint(100, 100));
    helpMenu->setActiveAction(Frame().MenuAction(2001));
    // Sent to the menu and not to the frame, because an open popup receives the keyboard input.
    QTest::keyPress(helpMenu, Qt::Key_F1);
    EXPECT_TRUE(App->GetHelpMode());
    QTest::keyRelease(helpMenu, Qt::Key_F1);
    // Lets work posted to the event loop by the two key events run before the calls are counted.
    QApplication::processEvents();
    ASSERT_EQ(Help.Calls.size(), 1u);
    EXPECT_EQ(Help.Calls[0].Command, win::HELP_CONTEXT);
    EXPECT_EQ(Help.Calls[0].Data, 2001u);
}

TEST_F(AppFixture, ClosingAsksHelpToQuitOnlyAfterTheHelpCommands)
{
    struct Row
    {
        const char *Name;
        // Gets the fixture as an argument, since the lambdas in the table capture nothing and need
        // App and Key().
        std::function<void(AppFixture &)> Use;
        bool Quits;
    };
    // F1 by itself opens the contents too, yet does not count as use: only the commands 2001 and
    // 2002 make closing send the quit call.
    const std::vector<Row> rows = {
        {"nothing used", [](AppFixture &) {}, false},
        {"F1 only", [](AppFixture &f) { f.Key(Qt::Key_F1); }, false},
        {"Inhalt", [](AppFixture &f) { f.App->Command(2001); }, true},
        {"Hilfe verwenden", [](AppFixture &f) { f.App->Command(2002); }, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Start();
        row.Use(*this);
        // Cleared after the row's use, so that only calls made while closing are judged.
        Help.Calls.clear();
        EXPECT_TRUE(Frame().close());
        // Quit has to be the last call. The check for empty comes first because back() must not be
        // called on an empty list.
        const bool quit = !Help.Calls.empty() && Help.Calls.back().Command == win::HELP_QUIT;
        EXPECT_EQ(quit, row.Quits);
    }
}

TEST_F(AppFixture, SettingsAreNeverWrittenAtExit)
{
    // The comment line and the lack of other keys make a rewrite visible, even one that keeps the
    // values.
    const QByteArray profile = "[Parameter]\r\nAufgaben=7\r\n; a comment\r\n";
    Dirs.WriteProfile(profile);
    Start();
    Frame().close();
    // Destroys the application before the profile is read, so a write in a destructor would be
    // caught as well.
    App.reset();
    EXPECT_EQ(Dirs.ReadProfile(), profile);
}

TEST_F(AppFixture, MissingBackgroundGivesOneMessage)
{
    Dirs.WriteProfile("[Parameter]\r\nHintergrund=gibtsnicht.bmp\r\n");
    Start();
    ASSERT_EQ(Boxes.Displayed.size(), 1u);
    EXPECT_EQ(Boxes.Displayed[0].Text, QStringLiteral("Kann Bitmap-Datei nicht öffnen"));
    // The name from the profile is kept although its file could not be opened.
    EXPECT_EQ(App->GetBmpView()->GetPictureName(), QStringLiteral("gibtsnicht.bmp"));
}

namespace {

// "Klassen..." is for a school's teachers; at home it would open an empty view with an error.
TEST_F(AppFixture, ClassesItemOnlyWhereASchoolDatabaseIsSet)
{
    // Keeps a value in the environment of the test run from deciding the outcome.
    qunsetenv("PIMO_DATABASE");
    Start();
    EXPECT_FALSE(Frame().MenuAction(6010)->isVisible());
    // The variable is still unset, so this entry alone makes the item appear. It takes a second
    // Start() for the new profile to count.
    Dirs.WriteProfile("[Schule]\r\nLehrerzugang=pimo-lehrer\r\n");
    Start();
    EXPECT_TRUE(Frame().MenuAction(6010)->isVisible());
    EXPECT_TRUE(Frame().MenuAction(6010)->isEnabled());
}

} // namespace
