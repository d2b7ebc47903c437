// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TTimerWindow.h"

#include "platform/TGadget.h"

namespace {
// The clock shows whole minutes, so with this period it normally lags by ten seconds at most.
constexpr int kPeriodMs = 10000;
} // namespace

TTimerWindow::TTimerWindow(win::TGadget &gadget) : TTimerWindow(gadget, 1) {}

TTimerWindow::TTimerWindow(win::TGadget &gadget, int timerNumber) : Gadget(gadget), TimerNumber(timerNumber)
{
}

TTimerWindow::~TTimerWindow()
{
    // Zero means that the timer was never started.
    if (TimerId)
        killTimer(TimerId);
}

void TTimerWindow::Create()
{
    // A second call keeps the running timer.
    if (!TimerId)
        TimerId = startTimer(kPeriodMs);
}

void TTimerWindow::timerEvent(QTimerEvent *)
{
    Gadget.Invalidate();
}
