// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/exec.h"
#include "platform/HelpWindow.h"
#include "platform/TApplication.h"
#include "support/Fakes.h"
#include "support/TestDirectories.h"
#include "support/ToolDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using win::SW_SHOWNORMAL;

// A tool directory and one PATH directory of the test's own; the environment comes back afterwards.
struct ExecTest : ::testing::Test
{
    TestDirectories Dirs;
    ToolDirectories Own;
    FakeProgramStarter Starter;

    ~ExecTest() override
    {
        // The window is found through a static look-up and outlives the test that opened it.
        // Deleting it here lets the next test start with none, which the check for a null window
        // relies on.
        if (win::HelpWindow *window = win::HelpWindow::existing())
            delete window;
    }

    static QString Program(const QString &dir, const QString &name, bool executable = true)
    {
        const QString path = dir + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executable)
            permissions |= QFileDevice::ExeOwner;
        file.setPermissions(permissions);
        return path;
    }
};

} // namespace

TEST_F(ExecTest, FindsProgramsByNameWithoutExeAndRegardlessOfCase)
{
    struct Row
    {
        const char *Name;
        const char *Asked;
        const char *InTools;  // file in the tool directory, or null
        const char *OnPath;   // file on PATH, or null
        const char *Expected; // "tools/...", "path/..." or "" for none
    };
    // Each row is one rule of the search. The fourth puts the same name in both places, so it
    // shows the order and not just that a file is found.
    const Row rows[] = {
        {"exe dropped", "wcalc.exe", "wcalc", nullptr, "tools/wcalc"},
        {"case folded", "ACLOCK", "aclock", nullptr, "tools/aclock"},
        {"file in other case", "aclock", "AClock", nullptr, "tools/AClock"},
        {"tool directory first", "wcalc.exe", "wcalc", "wcalc", "tools/wcalc"},
        {"then PATH", "aclock", nullptr, "aclock", "path/aclock"},
        {"missing", "wcalc.exe", nullptr, nullptr, ""},
        {"a .exe file is not the program", "wcalc.exe", "wcalc.exe", nullptr, ""},
        {"no directories in the name", "../wcalc", "wcalc", nullptr, ""},
        {"nothing but .exe", ".exe", nullptr, nullptr, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // New directories for each row keep earlier files out of the search; otherwise the "wcalc"
        // of the first row would be found in the row "missing".
        const ToolDirectories fresh;
        if (row.InTools)
            Program(fresh.Tools(), QString::fromLatin1(row.InTools));
        if (row.OnPath)
            Program(fresh.OnPath(), QString::fromLatin1(row.OnPath));
        // "tools/wcalc" becomes the full path in this row's tool directory. An empty text has
        // nothing to replace and stays empty, which is also the answer of FindProgram when it
        // finds nothing.
        QString expected = QString::fromLatin1(row.Expected);
        expected.replace(QStringLiteral("tools/"), fresh.Tools() + QLatin1Char('/'));
        expected.replace(QStringLiteral("path/"), fresh.OnPath() + QLatin1Char('/'));
        EXPECT_EQ(win::FindProgram(QString::fromLatin1(row.Asked)), expected);
    }
}

TEST_F(ExecTest, OnlyExecutablesInAbsoluteDirectoriesCount)
{
    Program(Own.Tools(), QStringLiteral("wcalc"), false);
    EXPECT_TRUE(win::FindProgram(QStringLiteral("wcalc.exe")).isEmpty()) << "not executable";

    // A relative PATH entry would start whatever lies in the current directory.
    QTemporaryDir current;
    // This file is executable and lies in the current directory, so only the rule about relative
    // entries can keep it from being found.
    Program(current.path(), QStringLiteral("aclock"));
    const QString old = QDir::currentPath();
    QDir::setCurrent(current.path());
    qputenv("PATH", ".");
    EXPECT_TRUE(win::FindProgram(QStringLiteral("aclock")).isEmpty());
    // Set back before the temporary directory is removed at the end of the test, so the process
    // does not stay in a directory that is gone.
    QDir::setCurrent(old);
}

TEST_F(ExecTest, StartsTheFoundProgramDetachedWithItsArguments)
{
    const QString path = Program(Own.Tools(), QStringLiteral("aclock"));
    // As with WinExec of Windows, a result above 31 means started. The two blanks are deliberate:
    // they must not turn into an empty argument in the list checked below.
    EXPECT_GT(win::WinExec(QStringLiteral("aclock  --gross"), SW_SHOWNORMAL), 31u);
    ASSERT_EQ(Starter.Programs.size(), 1u);
    EXPECT_EQ(Starter.Programs[0].Program, path);
    EXPECT_EQ(Starter.Programs[0].Arguments, QStringList{QStringLiteral("--gross")});
}

TEST_F(ExecTest, ResultsTellNotFoundFromNotStarted)
{
    EXPECT_EQ(win::WinExec(QStringLiteral("wcalc.exe"), SW_SHOWNORMAL), win::ERROR_FILE_NOT_FOUND);
    // An empty command line gives the same result as an unknown program.
    EXPECT_EQ(win::WinExec(QString(), SW_SHOWNORMAL), win::ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(Starter.Programs.empty()) << "nothing starts when nothing is found";

    Program(Own.Tools(), QStringLiteral("wcalc"));
    // The program is now found but the fake refuses to start it. The result must still lie in the
    // error range below 32, yet differ from "not found", so a caller can tell the two apart.
    Starter.Starts = false;
    const unsigned result = win::WinExec(QStringLiteral("wcalc.exe"), SW_SHOWNORMAL);
    EXPECT_LT(result, 32u);
    EXPECT_NE(result, win::ERROR_FILE_NOT_FOUND);
}

TEST_F(ExecTest, WriteOpensTheHtmlDocumentAndNeverAProgramCalledWrite)
{
    // The name is looked up regardless of case, so "Write" would find this executable if the
    // command were treated as a program.
    Program(Own.OnPath(), QStringLiteral("write"));
    QFile manual(Dirs.Data() + QStringLiteral("/pimo.html"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.write("<html><head><title>Anleitung</title></head><body>Hallo</body></html>");
    manual.close();

    // The command asks for pimo.wri, but the document handed over is pimo.html from the data
    // directory: the name stays and the suffix changes.
    EXPECT_GT(win::WinExec(QStringLiteral("Write pimo.wri"), SW_SHOWNORMAL), 31u);
    EXPECT_TRUE(Starter.Programs.empty());
    EXPECT_EQ(Starter.Documents, QStringList{manual.fileName()});
    EXPECT_EQ(win::HelpWindow::existing(), nullptr) << "the desktop's viewer shows it";
}

TEST_F(ExecTest, WithoutAViewerTheHelpWindowShowsTheDocument)
{
    // With no viewer to take the document, it has to appear in the program's own window. This test
    // writes no pimo.html into the data directory, so the text must come from elsewhere.
    Starter.HasViewer = false;
    win::WinExec(QStringLiteral("Write pimo.wri"), SW_SHOWNORMAL);
    win::HelpWindow *window = win::HelpWindow::existing();
    // Must stop the test here, since the next lines use the pointer.
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QFileInfo(window->currentPage().toLocalFile()).fileName(), QStringLiteral("pimo.html"));
    EXPECT_TRUE(window->currentText().contains(QStringLiteral("Die Einstellungsdatei pimo.ini")))
        << "the shipped manual";
}

TEST_F(ExecTest, AMissingDocumentIsReported)
{
    // The caller gets the error and the user gets a window naming the file that was looked for,
    // with its suffix already changed to html. No document may reach the viewer on the way.
    EXPECT_EQ(win::WinExec(QStringLiteral("Write gibtsnicht.wri"), SW_SHOWNORMAL), win::ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(Starter.Documents.isEmpty());
    win::HelpWindow *window = win::HelpWindow::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->currentText().contains(QStringLiteral("gibtsnicht.html")));
}
