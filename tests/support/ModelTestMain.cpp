// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the tests of a model library, which link no window: a QCoreApplication for event loops,
// threads and plugins, or with PIMO_TEST_GUI a QGuiApplication on the offscreen platform (fonts, PDF).
#ifdef PIMO_TEST_GUI
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
#ifdef PIMO_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Also when ctest only lists the tests, which it does without a test's environment.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", PIMO_TEST_RUNTIME_DIR);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
