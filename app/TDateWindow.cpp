// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TDateWindow.h"

// Passes timer number 2, where the clock's window uses 1.
TDateWindow::TDateWindow(win::TGadget &gadget) : TTimerWindow(gadget, 2) {}
