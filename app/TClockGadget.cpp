// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TClockGadget.h"

#include "platform/ScreenMetrics.h"

#include <QEvent>

// Gives status bar gadgets that show the time their size, painting and timer window. The size set
// here is also the minimum passed to fitText after a font change. A derived constructor must call
// StartTimerWindow, because TimerWindow() dereferences the window stored there.
TClockGadget::TClockGadget(int id, Border border, int borderWidths) : TGadget(id, border)
{
    SetShrinkWrap(false, false);
    SetEnabled(true);
    SetBounds(QRect(0, 0, borderWidths * win::GetSystemMetrics(win::SM_CXBORDER),
                    win::GetSystemMetrics(win::SM_CYCAPTION) + 2));
    Minimum = size();
}

void TClockGadget::changeEvent(QEvent *event)
{
    TGadget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText(Text(), Minimum);
}

void TClockGadget::StartTimerWindow(std::unique_ptr<TTimerWindow> window)
{
    Window = std::move(window);
    Window->Create();
}

void TClockGadget::Paint(win::TDC &dc)
{
    PaintBorder(dc);
    dc.SetBkColor(palette().color(QPalette::Window));
    dc.DrawText(Text(), GetInnerRect(), win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE);
}
