// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/windows/InProcessWindows.h"

#include <QObject>

// The module pimo_windows.so: the adults' windows with Qt Charts and Qt Print Support behind them, loaded
// when the first of them opens. It links only those windows and their libraries; the rest of the program
// it finds in the program itself, which exports it, so that nothing is there twice.
class WindowsModule : public QObject, public InProcessWindows
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PIMO_ADULT_WINDOWS_IID)
    Q_INTERFACES(AdultWindows)
};
