// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pimoApp.h"
#include "platform/MessageBoxes.h"
#include "platform/TDecoratedFrame.h"
#include "platform/TDialog.h"
#include "platform/core/Paths.h"
#include "support/Fakes.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The program with empty tool and PATH directories of its own, so that only what a test puts there exists.
struct HelpCommandsTest : ::testing::Test
{
    TestDirectories dirs;
    ScreenOverride screen;
    FakeSoundSystem sounds;
    FakeMessageBoxes boxes;
    FakeHelpSystem help;
    FakeProgramStarter starter;
    QTemporaryDir tools;
    QTemporaryDir onPath;
    QByteArray oldPath = qgetenv("PATH");
    QByteArray oldTools = qgetenv("PIMO_TOOLDIR");
    std::unique_ptr<pimoApp> app;

    HelpCommandsTest()
    {
        qputenv("PIMO_TOOLDIR", tools.path().toLocal8Bit());
        qputenv("PATH", onPath.path().toLocal8Bit());
        app = std::make_unique<pimoApp>();
        app->Start();
    }
    ~HelpCommandsTest() override
    {
        app.reset();
        qputenv("PATH", oldPath);
        qputenv("PIMO_TOOLDIR", oldTools);
    }

    QString tool(const QString &name)
    {
        QFile file(tools.path() + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return file.fileName();
    }

    // Runs a command that opens a modal dialog; inspect sees the dialog, then OK closes it.
    void runDialog(int command, const std::function<void(win::TDialog &)> &inspect)
    {
        bool seen = false;
        QTimer::singleShot(0, qApp, [&] {
            auto *dialog = qobject_cast<win::TDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            inspect(*dialog);
            dialog->Command(1);
        });
        app->Command(command);
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

QStringList labelTexts(const QWidget &dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts.append(label->text());
    return texts;
}

} // namespace

TEST_F(HelpCommandsTest, ClockAndCalculatorStartOrSayWhatIsMissing)
{
    struct Row
    {
        const char *name;
        int command;
        const char *file;
        bool installed;
        const char *message;
    };
    const Row rows[] = {
        {"calculator missing", 115, "wcalc", false, "Kann Datei WCALC.EXE nicht finden"},
        {"clock missing", 114, "aclock", false, "Kann ACLOCK.EXE nicht finden"},
        {"calculator there", 115, "wcalc", true, nullptr},
        {"clock there", 114, "aclock", true, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        boxes.shown.clear();
        starter.started.clear();
        QFile::remove(tools.path() + QLatin1Char('/') + QString::fromLatin1(row.file));
        const QString path = row.installed ? tool(QString::fromLatin1(row.file)) : QString();
        app->Command(row.command);
        if (row.message) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(row.message));
            EXPECT_EQ(boxes.shown[0].caption, win::ApplicationName()) << "no caption of its own";
            EXPECT_EQ(boxes.shown[0].type, win::MB_OK);
            EXPECT_TRUE(starter.started.empty());
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            ASSERT_EQ(starter.started.size(), 1u);
            EXPECT_EQ(starter.started[0].program, path);
            EXPECT_TRUE(starter.started[0].arguments.isEmpty());
        }
    }
}

TEST_F(HelpCommandsTest, ManualOpensTheShippedDocument)
{
    app->Command(1);
    ASSERT_EQ(starter.documents.size(), 1);
    EXPECT_EQ(starter.documents[0], win::Paths::shippedDataDirectory() + QStringLiteral("/pimo.html"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(help.calls.empty());
}

TEST_F(HelpCommandsTest, AboutBoxShowsTheVersionLine)
{
    runDialog(2009, [this](win::TDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info über Pimo"));
        EXPECT_EQ(dialog.parentWidget(), app->GetMainWindow());
        const QStringList texts = labelTexts(dialog);
        EXPECT_TRUE(texts.contains(QStringLiteral("Pimo für Windows")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Pimo Version 1.75")));
        EXPECT_TRUE(texts.contains(pimoApp::CopyrightLine())) << "the same line as in the status bar";
    });
}

TEST_F(HelpCommandsTest, ContactDialogNamesTheIssueTracker)
{
    runDialog(2, [](win::TDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fragen und Probleme ?"));
        EXPECT_TRUE(labelTexts(dialog)
                        .join(QLatin1Char(' '))
                        .contains(QStringLiteral("Fehlerverzeichnis (Issue-Tracker) des Pimo-Projekts")));
    });
}

TEST_F(HelpCommandsTest, ToolAndHelpItemsCanBeChosen)
{
    for (const int command : {114, 115, 1, 2001, 2002, 2, 2009}) {
        SCOPED_TRACE(command);
        const QAction *item = app->GetMainWindow()->MenuAction(command);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
    }
}
