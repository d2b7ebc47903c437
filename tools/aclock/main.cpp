// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/aclock/ClockFace.h"

#include <QApplication>

// Shows one ClockFace as the main window; the QApplication must exist before the widget is made.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("aclock"));
    ClockFace clock;
    clock.setWindowTitle(QStringLiteral("Uhr"));
    clock.show();
    return QApplication::exec();
}
