// SPDX-License-Identifier: GPL-3.0-or-later
// Every test executable runs with a QApplication on the offscreen platform, so widget tests need no display.
#include "app/windows/InProcessWindows.h"
#include "platform/TouchStyle.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Also when ctest only lists the tests, which it does without a test's environment.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", PIMO_TEST_RUNTIME_DIR);
    QApplication app(argc, argv);
    // The program's own style, so that the sizes the tests see are the ones the program shows.
    QApplication::setStyle(new win::TouchStyle);
    // The adults' windows in the test's own process: the module would bring a second copy of what the
    // test links, and the tests look into those windows.
    InProcessWindows windows;
    AdultWindows::install(&windows);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
