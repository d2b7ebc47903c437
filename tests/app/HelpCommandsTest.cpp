// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pimoApp.h"
#include "platform/MessageBoxes.h"
#include "platform/TDecoratedFrame.h"
#include "platform/TDialog.h"
#include "platform/core/Paths.h"
#include "support/Fakes.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"
#include "support/ToolDirectories.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The program with empty tool and PATH directories of its own, so that only what a test puts there exists.
struct HelpCommandsTest : ::testing::Test
{
    TestDirectories Dirs;
    ScreenOverride Screen;
    FakeSoundSystem Sounds;
    FakeMessageBoxes Boxes;
    FakeHelpSystem Help;
    FakeProgramStarter Starter;
    ToolDirectories Own;
    // Filled in the constructor's body, when the directories, the screen and the fakes above
    // already exist for the program to start with.
    std::unique_ptr<pimoApp> App;

    HelpCommandsTest()
    {
        App = std::make_unique<pimoApp>();
        App->Start();
    }
    ~HelpCommandsTest() override
    {
        // The program goes before the directories it was started with.
        App.reset();
    }

    // Puts an empty file with the right to execute it into the tool directory and returns its
    // path, which the test compares with the program that was started.
    QString Tool(const QString &name)
    {
        QFile file(Own.Tools() + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // Comes after the file is closed, as these permissions replace the ones it was created
        // with and leave out writing.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return file.fileName();
    }

    // Runs a command that opens a modal dialog; inspect sees the dialog, then OK closes it.
    void RunDialog(int command, const std::function<void(win::TDialog &)> &inspect)
    {
        bool seen = false;
        // Has to be set before the command, which returns only after its dialog is closed. The
        // timer fires in the dialog's event loop, and the locals it holds by reference are still
        // alive then.
        QTimer::singleShot(0, qApp, [&] {
            auto *dialog = qobject_cast<win::TDialog *>(QApplication::activeModalWidget());
            // On failure this leaves only the timer's function, so seen stays false and the check
            // after the command fails too.
            ASSERT_NE(dialog, nullptr);
            seen = true;
            inspect(*dialog);
            dialog->Command(1);
        });
        App->Command(command);
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

QStringList labelTexts(const QWidget &dialog)
{
    QStringList texts;
    // The search covers the whole tree below the dialog, so labels inside nested widgets are
    // included.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts.append(label->text());
    return texts;
}

} // namespace

TEST_F(HelpCommandsTest, ClockAndCalculatorStartOrSayWhatIsMissing)
{
    struct Row
    {
        const char *Name;
        int Command;
        const char *File;
        bool Installed;
        // The text of the box expected for a missing program; nullptr when the program must start
        // without a box.
        const char *Message;
    };
    const Row rows[] = {
        {"calculator missing", 115, "wcalc", false, "Kann Datei WCALC.EXE nicht finden"},
        {"clock missing", 114, "aclock", false, "Kann ACLOCK.EXE nicht finden"},
        {"calculator there", 115, "wcalc", true, nullptr},
        {"clock there", 114, "aclock", true, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // One fixture serves all the rows, so what the previous row recorded has to go first.
        Boxes.Displayed.clear();
        Starter.Programs.clear();
        // Removes what an earlier row may have created, so the rows do not depend on their order.
        // If there is no such file, remove merely returns false.
        QFile::remove(Own.Tools() + QLatin1Char('/') + QString::fromLatin1(row.File));
        // The file must be in place before the command looks for it. For a missing program the
        // path stays empty and is not used.
        const QString path = row.Installed ? Tool(QString::fromLatin1(row.File)) : QString();
        App->Command(row.Command);
        if (row.Message) {
            ASSERT_EQ(Boxes.Displayed.size(), 1u);
            EXPECT_EQ(Boxes.Displayed[0].Text, QString::fromLatin1(row.Message));
            EXPECT_EQ(Boxes.Displayed[0].Caption, win::ApplicationName()) << "no caption of its own";
            EXPECT_EQ(Boxes.Displayed[0].Type, win::MB_OK);
            EXPECT_TRUE(Starter.Programs.empty());
        } else {
            EXPECT_TRUE(Boxes.Displayed.empty());
            // Stops on a wrong count, because the lines below read the first entry.
            ASSERT_EQ(Starter.Programs.size(), 1u);
            EXPECT_EQ(Starter.Programs[0].Program, path);
            EXPECT_TRUE(Starter.Programs[0].Arguments.isEmpty());
        }
    }
}

TEST_F(HelpCommandsTest, ManualOpensTheShippedDocument)
{
    App->Command(1);
    ASSERT_EQ(Starter.Documents.size(), 1);
    EXPECT_EQ(Starter.Documents[0], win::Paths::shippedDataDirectory() + QStringLiteral("/pimo.html"));
    EXPECT_TRUE(Boxes.Displayed.empty());
    // The manual goes to the starter as a document, so the help system must not have been called.
    EXPECT_TRUE(Help.Calls.empty());
}

TEST_F(HelpCommandsTest, AboutBoxShowsTheVersionLine)
{
    RunDialog(2009, [this](win::TDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info über Pimo"));
        EXPECT_EQ(dialog.parentWidget(), App->GetMainWindow());
        // Each text looked for below must be the whole text of one label; a part of a label is not
        // enough.
        const QStringList texts = labelTexts(dialog);
        EXPECT_TRUE(texts.contains(QStringLiteral("Pimo für Windows")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Pimo Version 1.75")));
        EXPECT_TRUE(texts.contains(pimoApp::CopyrightLine())) << "the same line as in the status bar";
    });
}

TEST_F(HelpCommandsTest, ContactDialogNamesTheIssueTracker)
{
    RunDialog(2, [](win::TDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fragen und Probleme ?"));
        // The labels are joined first, so here the phrase may be just a part of a label's text.
        EXPECT_TRUE(labelTexts(dialog)
                        .join(QLatin1Char(' '))
                        .contains(QStringLiteral("Fehlerverzeichnis (Issue-Tracker) des Pimo-Projekts")));
    });
}

TEST_F(HelpCommandsTest, ToolAndHelpItemsCanBeChosen)
{
    // The commands are only looked up in the menu and not run, so no dialog needs an answer.
    for (const int command : {114, 115, 1, 2001, 2002, 2, 2009}) {
        SCOPED_TRACE(command);
        const QAction *item = App->GetMainWindow()->MenuAction(command);
        // Ends the test at the first command without a menu item, before the pointer is used.
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
    }
}
