// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppHarness.h"

#include "app/Commands.h"
#include "app/RecordCommands.h"
#include "platform/TStatusBar.h"
#include "platform/TTextGadget.h"
#include "records/ChildProfiles.h"
#include "records/school/SchoolUploader.h"
#include "records/ui/ChildPicker.h"
#include "records/ui/ChildrenDialog.h"
#include "records/ui/PinDialog.h"
#include "records/ui/ProgressView.h"
#include "settings/Inits.h"
#include "settings/PinHash.h"
#include "settings/Profile.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace commands;
namespace key = settings::key;

namespace {

struct RecordCommandsTest : AppHarness
{
    void TearDown() override { settings::Profile::SetActiveChild(0); }

    // Runs the command; each step sees the modal window open at that moment and must end it.
    void run(int command, const QList<std::function<void(QWidget &)>> &steps)
    {
        int seen = 0;
        std::function<void()> next = [&] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr) << "step " << seen + 1 << " found no window";
            const int step = seen++;
            if (seen < steps.size())
                QTimer::singleShot(0, qApp, next);
            steps[step](*modal);
        };
        QTimer::singleShot(0, qApp, next);
        app->Command(command);
        EXPECT_EQ(seen, steps.size());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

std::function<void(QWidget &)> pin(const char *digits)
{
    return [digits](QWidget &window) {
        auto *dialog = qobject_cast<PinDialog *>(&window);
        ASSERT_NE(dialog, nullptr) << "no PIN question but " << window.metaObject()->className();
        dialog->PinField()->setText(QString::fromLatin1(digits));
        dialog->OkButton()->click();
    };
}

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
    dirs.writeProfile("[Extras]\r\nPIN=" + PinHash::Make(QStringLiteral("1357")).toLatin1() + "\r\n");
    start();
    // Cancelled: the children's dialog never opens.
    run(CM_CHILDREN, {closes<PinDialog>()});
    run(CM_CHILDREN, {pin("1357"), closes<ChildrenDialog>()});
    run(CM_PROGRESS, {pin("1357"), closes<ProgressView>()});
    // The commands of the specified menu too: the sound dialog opens only after the PIN.
    run(CM_SOUND, {pin("1357"), cancel()});
    run(CM_SOUND, {closes<PinDialog>()});
    // The child's menus are not the parents'.
    run(CM_ABOUT, {cancel()});
}

TEST_F(RecordCommandsTest, WithoutPinTheCommandsOpenAtOnce)
{
    start();
    run(CM_CHILDREN, {closes<ChildrenDialog>()});
    run(CM_PROGRESS, {[](QWidget &window) {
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
    dirs.writeProfile("[Schule]\r\nDatenbank=host=" + nowhere.path().toUtf8() + " dbname=pimo user=raum1\r\n");
    start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app->GetSchoolUploader() && !app->GetSchoolUploader()->lastProblem().isEmpty(); }, 15000));
    QString line;
    run(CM_PROGRESS, {[&line](QWidget &window) {
             auto *view = qobject_cast<ProgressView *>(&window);
             ASSERT_NE(view, nullptr);
             EXPECT_FALSE(view->SchoolLine()->isHidden());
             line = view->SchoolLine()->text();
             view->reject();
         }});
    EXPECT_TRUE(line.startsWith(QStringLiteral("Schule: noch nichts hochgeladen – Die Schul-Datenbank ist nicht "
                                               "erreichbar")))
        << line.toStdString();
}

TEST_F(RecordCommandsTest, ChildChosenAtStartGetsItsOwnCountAndItsNameShown)
{
    dirs.writeProfile("[Parameter]\r\nAufgaben=5\r\n");
    std::optional<ChildProfile> anna = ChildProfiles::Create(QStringLiteral("Anna"), QString());
    ASSERT_TRUE(anna && ChildProfiles::Create(QStringLiteral("Ben"), QString()));
    anna->exerciseCount = 3;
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
    start();
    for (int wait = 0; wait < 200 && !asked; ++wait)
        QTest::qWait(10);
    ASSERT_TRUE(asked) << "\"Wer übt heute?\" was not asked";
    ASSERT_TRUE(app->GetRecords().Child());
    EXPECT_EQ(app->GetRecords().Child()->name, QStringLiteral("Anna"));
    EXPECT_EQ(app->GetExerciseCount(), 3);
    const QList<win::TTextGadget *> gadgets = frame().statusBar()->findChildren<win::TTextGadget *>();
    EXPECT_TRUE(std::any_of(gadgets.cbegin(), gadgets.cend(), [](const win::TTextGadget *gadget) {
        return gadget->isVisible() && gadget->GetText() == QStringLiteral("Anna");
    }));

    app->GetRecords().SetChild(std::nullopt);
    EXPECT_EQ(app->GetExerciseCount(), 5);
}

TEST_F(RecordCommandsTest, WithoutChildrenNobodyIsAsked)
{
    start();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(app->GetRecords().Child());
}

} // namespace
