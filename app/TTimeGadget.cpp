// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TTimeGadget.h"

#include "platform/core/Clock.h"

// Reads the clock anew at each Text() call and pads both numbers, so five past nine becomes 09:05.
TTimeGadget::TTimeGadget(int id, Border border) : TClockGadget(id, border, 60)
{
    StartTimerWindow(std::make_unique<TTimerWindow>(*this));
}

QString TTimeGadget::Text() const
{
    const QTime now = win::Clock::current().now().time();
    return QString::asprintf("%02d:%02d", now.hour(), now.minute());
}
