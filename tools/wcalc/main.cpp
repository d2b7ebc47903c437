// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/wcalc/CalculatorWindow.h"

#include <QApplication>

// Starts the Qt event loop around a single calculator window and returns the loop's exit code.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wcalc"));
    CalculatorWindow window;
    window.show();
    return QApplication::exec();
}
