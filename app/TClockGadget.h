// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TTimerWindow.h"
#include "platform/TGadget.h"

#include <memory>

// A status bar gadget that shows a text of the current time, redrawn by its own timer window.
// The clock and the date gadget differ only in width, text and timer window.
class TClockGadget : public win::TGadget
{
    Q_OBJECT

public:
    // The text the gadget shows now.
    virtual QString Text() const = 0;
    const TTimerWindow &TimerWindow() const { return *Window; }

protected:
    TClockGadget(int id, Border border, int borderWidths);
    // Called by the derived constructor: the gadget owns the window, which starts its timer at once.
    void StartTimerWindow(std::unique_ptr<TTimerWindow> window);
    void Paint(win::TDC &dc) override;
    // A larger font (a zoom, a large screen) widens the gadget to its text.
    void changeEvent(QEvent *event) override;

private:
    QSize Minimum;
    std::unique_ptr<TTimerWindow> Window;
};
