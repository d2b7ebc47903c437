// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppHarness.h"

#include "app/RecordCommands.h"
#include "platform/TStatusBar.h"
#include "platform/TTextGadget.h"
#include "platform/core/ResourceScript.h"
#include "records/ChildProfiles.h"
#include "records/school/SchoolUploader.h"
#include "records/ui/ChildBadge.h"
#include "records/ui/ChildPicker.h"
#include "records/ui/ChildrenDialog.h"
#include "records/ui/PinDialog.h"
#include "records/ui/ProgressView.h"
#include "resources/ResourceIds.h"
#include "settings/Inits.h"
#include "settings/PinHash.h"
#include "settings/Profile.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace commands;
namespace key = settings::key;

namespace {

struct RecordCommandsTest : AppHarness
{
    // The active child is set through a static method and would otherwise carry over into the next
    // test.
    void TearDown() override { settings::Profile::SetActiveChild(0); }

    // Runs the command; each step sees the modal window open at that moment and must end it.
    void Run(int command, const QList<std::function<void(QWidget &)>> &steps)
    {
        RunBy([&] { App->Command(command); }, steps);
    }
    void RunBy(const std::function<void()> &send, const QList<std::function<void(QWidget &)>> &steps)
    {
        // A step's window may take a moment to close (the PIN is checked on another thread) and the next
        // one a moment to open: each step waits for a window other than the last, for a while. The state
        // is shared, so that a timer still queued after the command never touches what has gone.
        struct State
        {
            QList<std::function<void(QWidget &)>> Steps;
            int Seen = 0;
            bool Done = false;
            QPointer<QWidget> Last;
            QElapsedTimer Waited;
        };
        auto state = std::make_shared<State>();
        state->Steps = steps;
        state->Waited.start();
        const auto next = std::make_shared<std::function<void()>>();
        *next = [state, weak = std::weak_ptr(next)] {
            const std::shared_ptr<std::function<void()>> self = weak.lock();
            if (state->Done || !self)
                return;
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == state->Last) {
                if (state->Waited.elapsed() < 20'000) {
                    QTimer::singleShot(10, qApp, *self);
                    return;
                }
                ADD_FAILURE() << "step " << state->Seen + 1 << " found no new window";
                if (modal)
                    qobject_cast<QDialog *>(modal)->reject();
                return;
            }
            state->Waited.restart();
            state->Last = modal;
            const int step = state->Seen++;
            if (state->Seen < state->Steps.size())
                QTimer::singleShot(0, qApp, *self);
            state->Steps[step](*modal);
        };
        QTimer::singleShot(0, qApp, *next);
        send();
        state->Done = true;
        EXPECT_EQ(state->Seen, steps.size());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

// The digits are held as a pointer, which suits the string literals passed here.
std::function<void(QWidget &)> pin(const char *digits)
{
    return [digits](QWidget &window) {
        auto *dialog = qobject_cast<PinDialog *>(&window);
        ASSERT_NE(dialog, nullptr) << "no PIN question but " << window.metaObject()->className();
        dialog->PinField()->setText(QString::fromLatin1(digits));
        dialog->OkButton()->click();
    };
}

// The type check is not fatal, so a window of the wrong type is reported and still rejected, and
// the command can return.
template <typename Dialog> std::function<void(QWidget &)> closes()
{
    return [](QWidget &window) {
        EXPECT_NE(qobject_cast<Dialog *>(&window), nullptr) << window.metaObject()->className();
        qobject_cast<QDialog *>(&window)->reject();
    };
}

std::function<void(QWidget &)> cancel()
{
    return [](QWidget &window) { qobject_cast<QDialog *>(&window)->reject(); };
}

TEST_F(RecordCommandsTest, ParentsCommandsAskForThePinFirst)
{
    Dirs.WriteProfile("[Extras]\r\nPIN=" + PinHash::Make(QStringLiteral("1357")).toLatin1() + "\r\n");
    Start();
    // Cancelled: the children's dialog never opens.
    Run(CM_CHILDREN, {closes<PinDialog>()});
    Run(CM_CHILDREN, {pin("1357"), closes<ChildrenDialog>()});
    // Open after the right PIN.
    Run(CM_PROGRESS, {closes<ProgressView>()});
    // The commands of the specified menu too: the sound dialog opens only after the PIN.
    App->GetRecords().Lock().Close();
    Run(CM_SOUND, {pin("1357"), cancel()});
    App->GetRecords().Lock().Close();
    Run(CM_SOUND, {closes<PinDialog>()});
    // The child's menus are not the parents'.
    Run(CM_ABOUT, {cancel()});
}

// The guard sits at the dispatch: each command of "&Einstellungen" asks for the PIN by every way it can
// come, the menu, its accelerator (F4), any accelerator a table may bind to it, and a command another
// part of the program sends.
TEST_F(RecordCommandsTest, EveryPathToTheSettingsAsksForThePin)
{
    Dirs.WriteProfile("[Extras]\r\nPIN=" + PinHash::Make(QStringLiteral("1357")).toLatin1() + "\r\n");
    Start();
    // Every item of the menu, also one added later.
    QList<int> settingsCommands;
    for (const win::MenuItem &popup : *win::ResourceScript::application().menu(100)) {
        if (popup.text != QStringLiteral("&Einstellungen"))
            continue;
        for (const win::MenuItem &item : popup.items) {
            if (item.kind == win::MenuItem::Kind::Command)
                settingsCommands.append(item.id);
        }
    }
    ASSERT_GE(settingsCommands.size(), 13);
    for (const int command : {CM_EXERCISECOUNT, CM_CHILDREN, CM_PROGRESS, CM_WORKSHEET, CM_EXTRAS})
        EXPECT_TRUE(settingsCommands.contains(command)) << command;
    const struct
    {
        const char *Name;
        std::function<void(RecordCommandsTest &, int)> Send;
    } paths[] = {
        {"menu",
         [](RecordCommandsTest &test, int command) {
             QAction *action = test.Frame().MenuAction(command);
             ASSERT_NE(action, nullptr);
             action->setEnabled(true); // a command not yet offered here still meets the guard
             action->trigger();
         }},
        {"accelerator", [](RecordCommandsTest &test, int command) { test.Frame().Accelerate(command); }},
        {"command", [](RecordCommandsTest &test, int command) { test.App->Command(command); }},
    };
    for (const auto &path : paths) {
        for (const int command : settingsCommands) {
            SCOPED_TRACE(testing::Message() << path.Name << " " << command);
            RunBy([&] { path.Send(*this, command); }, {closes<PinDialog>()});
        }
    }
    // F4 itself, as the keyboard sends it.
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    RunBy([&] { QTest::keyClick(&Frame(), Qt::Key_F4); }, {closes<PinDialog>()});
    EXPECT_EQ(App->GetExerciseCount(), 5) << "the count is unchanged";
}

// Once the PIN was right, further settings open without it, until a series starts or the window is
// minimised.
TEST_F(RecordCommandsTest, SettingsStayOpenUntilASeriesOrMinimising)
{
    Dirs.WriteProfile("[Extras]\r\nPIN=" + PinHash::Make(QStringLiteral("1357")).toLatin1() + "\r\n");
    Start();
    Run(CM_SOUND, {pin("1357"), cancel()});
    Run(CM_SOUND, {cancel()});
    Run(CM_JOKECOUNT, {cancel()});
    Run(5033, {closes<QDialog>()}); // " Aufgaben < 10": a series starts
    Run(CM_SOUND, {closes<PinDialog>()});
    Run(CM_SOUND, {pin("1357"), cancel()});
    Frame().showMinimized();
    QTest::qWait(50);
    Frame().showNormal();
    Run(CM_SOUND, {closes<PinDialog>()});
}

TEST_F(RecordCommandsTest, WithoutPinTheCommandsOpenAtOnce)
{
    Start();
    Run(CM_CHILDREN, {closes<ChildrenDialog>()});
    Run(CM_PROGRESS, {[](QWidget &window) {
            auto *view = qobject_cast<ProgressView *>(&window);
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->SchoolLine()->isHidden()) << "a line about a school that is not set";
            view->reject();
        }});
}

// Where a school is set, the record window tells the adults how its uploads stand: here a server that is
// away, named in German, while the child practised without a word of it.
TEST_F(RecordCommandsTest, RecordWindowSaysWhyNothingWentToTheSchool)
{
    QTemporaryDir nowhere;
    Dirs.WriteProfile("[Schule]\r\nDatenbank=host=" + nowhere.path().toUtf8() +
                      " dbname=pimo user=raum1\r\n");
    Start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return App->GetSchoolUploader() && !App->GetSchoolUploader()->LastProblem().isEmpty(); },
        15000));
    QString line;
    Run(CM_PROGRESS, {[&line](QWidget &window) {
            auto *view = qobject_cast<ProgressView *>(&window);
            ASSERT_NE(view, nullptr);
            EXPECT_FALSE(view->SchoolLine()->isHidden());
            line = view->SchoolLine()->text();
            view->reject();
        }});
    EXPECT_TRUE(
        line.startsWith(QStringLiteral("Schule: noch nichts hochgeladen – Die Schul-Datenbank ist nicht "
                                       "erreichbar")))
        << line.toStdString();
}

TEST_F(RecordCommandsTest, ChildChosenAtStartGetsItsOwnCountAndItsNameShown)
{
    Dirs.WriteProfile("[Parameter]\r\nAufgaben=5\r\n");
    std::optional<ChildProfile> anna = ChildProfiles::Create(QStringLiteral("Anna"), QString());
    ASSERT_TRUE(anna && ChildProfiles::Create(QStringLiteral("Ben"), QString()));
    anna->ExerciseCount = 3;
    ASSERT_TRUE(ChildProfiles::Update(*anna));

    // The question comes once the window is on the screen; the test answers it when it is there.
    bool asked = false;
    std::function<void()> answer = [&] {
        auto *picker = qobject_cast<ChildPicker *>(QApplication::activeModalWidget());
        if (!picker) {
            QTimer::singleShot(10, qApp, answer);
            return;
        }
        asked = true;
        picker->Buttons().first()->click();
    };
    QTimer::singleShot(0, qApp, answer);
    Start();
    for (int wait = 0; wait < 200 && !asked; ++wait)
        QTest::qWait(10);
    ASSERT_TRUE(asked) << "\"Wer übt heute?\" was not asked";
    ASSERT_TRUE(App->GetRecords().Child());
    EXPECT_EQ(App->GetRecords().Child()->Name, QStringLiteral("Anna"));
    EXPECT_EQ(App->GetExerciseCount(), 3);
    const QList<win::TTextGadget *> gadgets = Frame().statusBar()->findChildren<win::TTextGadget *>();
    EXPECT_TRUE(std::any_of(gadgets.cbegin(), gadgets.cend(), [](const win::TTextGadget *gadget) {
        return gadget->isVisible() && gadget->GetText() == QStringLiteral("Anna");
    }));

    App->GetRecords().SetChild(std::nullopt);
    EXPECT_EQ(App->GetExerciseCount(), 5);
}

std::function<void(QWidget &)> choose(const char *name)
{
    return [name](QWidget &window) {
        auto *picker = qobject_cast<ChildPicker *>(&window);
        ASSERT_NE(picker, nullptr) << "no \"Wer übt heute?\" but " << window.metaObject()->className();
        for (QToolButton *button : picker->Buttons()) {
            if (button->text() == QString::fromUtf8(name)) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << name;
    };
}

// "Kind wechseln..." and a click on the name in the status bar or in the window's corner ask again, and
// from then on the new child's own values apply; no restart.
TEST_F(RecordCommandsTest, ChildChangesWithoutARestart)
{
    std::optional<ChildProfile> anna = ChildProfiles::Create(QStringLiteral("Anna"), QString());
    std::optional<ChildProfile> ben = ChildProfiles::Create(QStringLiteral("Łukasz"), QString());
    ASSERT_TRUE(anna && ben);
    ben->ExerciseCount = 7;
    ASSERT_TRUE(ChildProfiles::Update(*ben));
    std::function<void()> answer = [&answer] {
        auto *picker = qobject_cast<ChildPicker *>(QApplication::activeModalWidget());
        if (!picker) {
            QTimer::singleShot(10, qApp, answer);
            return;
        }
        picker->Buttons().first()->click();
    };
    QTimer::singleShot(0, qApp, answer);
    Start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return App->GetRecords().Child().has_value(); }, 5000));
    EXPECT_EQ(App->GetRecords().Child()->Name, QStringLiteral("Anna"));

    Run(CM_SWITCHCHILD, {choose("Łukasz")});
    ASSERT_TRUE(App->GetRecords().Child());
    EXPECT_EQ(App->GetRecords().Child()->Name, QStringLiteral("Łukasz"));
    EXPECT_EQ(App->GetExerciseCount(), 7);
    auto *badge = Frame().findChild<ChildBadge *>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->Name(), QStringLiteral("Łukasz"));
    // In the top right corner of the window.
    const QRect corner = badge->geometry();
    EXPECT_GT(corner.left(), badge->parentWidget()->width() / 2);
    EXPECT_LT(corner.top(), badge->parentWidget()->height() / 4);

    win::TTextGadget *name = nullptr;
    for (win::TTextGadget *gadget : Frame().statusBar()->findChildren<win::TTextGadget *>())
        if (gadget->GetText() == QStringLiteral("Łukasz"))
            name = gadget;
    ASSERT_NE(name, nullptr);
    RunBy([name] { QTest::mouseClick(name, Qt::LeftButton); }, {choose("Anna")});
    EXPECT_EQ(App->GetRecords().Child()->Name, QStringLiteral("Anna"));
    EXPECT_EQ(badge->Name(), QStringLiteral("Anna"));
    // Escape keeps the child.
    RunBy([badge] { QTest::mouseClick(badge, Qt::LeftButton); }, {cancel()});
    EXPECT_EQ(App->GetRecords().Child()->Name, QStringLiteral("Anna"));
}

TEST_F(RecordCommandsTest, WithoutChildrenNobodyIsAsked)
{
    Start();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(App->GetRecords().Child());
}

} // namespace
