// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/RewardPreview.h"
#include "support/Fakes.h"
#include "support/TestDirectories.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// Runs the program's preview options from a table of argument lists and compares exit code and
// message box. Run shows a joke or picture modally and returns only after it is closed, so a timer
// closes whatever comes up. Each row gets fresh directories and a fresh message box recorder, so
// no message carries over to the next.
TEST(RewardPreview, ShowsTheRewardTheArgumentsAskFor)
{
    struct Row
    {
        const char *Name;
        QStringList Arguments;
        // Empty means that no preview was asked for and the program should start as usual.
        // Otherwise 0 is shown, 1 is a file that cannot be opened and 2 an unusable argument; the
        // last gives no message.
        std::optional<int> ExitCode;
        QString Message;
    };
    const Row rows[] = {
        {"no option: the program runs as usual", {QStringLiteral("pimo")}, std::nullopt, {}},
        {"other options only", {QStringLiteral("pimo"), QStringLiteral("--minimized")}, std::nullopt, {}},
        {"shipped joke", {QStringLiteral("pimo"), QStringLiteral("--show-joke"), QStringLiteral("1")}, 0, {}},
        {"shipped picture",
         {QStringLiteral("pimo"), QStringLiteral("--show-picture"), QStringLiteral("pokal.bmp")},
         0,
         {}},
        {"joke file missing",
         {QStringLiteral("pimo"), QStringLiteral("--show-joke"), QStringLiteral("99")},
         1,
         QString::fromUtf8("Kann Datei witz.99 nicht öffnen!")},
        {"picture missing",
         {QStringLiteral("pimo"), QStringLiteral("--show-picture"), QStringLiteral("fehlt.bmp")},
         1,
         QString::fromUtf8("Kann Bitmap-Datei nicht öffnen")},
        {"joke without number", {QStringLiteral("pimo"), QStringLiteral("--show-joke")}, 2, {}},
        {"joke number not a number",
         {QStringLiteral("pimo"), QStringLiteral("--show-joke"), QStringLiteral("x")},
         2,
         {}},
        {"joke number 0",
         {QStringLiteral("pimo"), QStringLiteral("--show-joke"), QStringLiteral("0")},
         2,
         {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        TestDirectories dirs;
        FakeMessageBoxes boxes;
        // Whatever opens is closed again as soon as it is up.
        QTimer closer;
        // The timer fires inside the modal window's own event loop, the only code running while
        // Run waits. It repeats, so a tick before the window is up does no harm.
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(20);
        EXPECT_EQ(RewardPreview::Run(row.Arguments), row.ExitCode);
        if (row.Message.isEmpty()) {
            EXPECT_TRUE(boxes.Displayed.empty());
        } else {
            // Fatal, because the next line reads the first entry.
            ASSERT_EQ(boxes.Displayed.size(), 1u);
            EXPECT_EQ(boxes.Displayed[0].Text, row.Message);
        }
    }
}
