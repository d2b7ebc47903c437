// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TDateGadget.h"

#include "app/TDateWindow.h"
#include "platform/core/Clock.h"

// Pairs the date text with its own timer window; 5 March 2024 is shown as 05:03:2024 after the
// blank.
TDateGadget::TDateGadget(int id, Border border) : TClockGadget(id, border, 100)
{
    StartTimerWindow(std::make_unique<TDateWindow>(*this));
}

QString TDateGadget::Text() const
{
    const QDate today = win::Clock::current().now().date();
    return QString::asprintf(" %02d:%02d:%04d", today.day(), today.month(), today.year());
}
