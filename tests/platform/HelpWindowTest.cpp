// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpSystem.h"
#include "platform/HelpWindow.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

win::HelpWindow *openHelpWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<win::HelpWindow *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

TEST(HelpWindow, OpensByContextAndQuitCloses)
{
    ASSERT_TRUE(win::WinHelp(nullptr, QStringLiteral("pimo.hlp"), win::HELP_CONTEXT, 5002));
    QPointer<win::HelpWindow> window = openHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->currentText().contains(QStringLiteral("5002")));
    EXPECT_TRUE(window->currentText().contains(QStringLiteral("pimo.hlp")));

    ASSERT_TRUE(win::WinHelp(nullptr, QStringLiteral("pimo.hlp"), win::HELP_CONTENTS, 0));
    EXPECT_EQ(openHelpWindow(), window.data()) << "one help window, shown on the new page";
    EXPECT_TRUE(window->currentText().contains(QStringLiteral("Inhalt")));

    ASSERT_TRUE(win::WinHelp(nullptr, QStringLiteral("pimo.hlp"), win::HELP_QUIT, 0));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}
