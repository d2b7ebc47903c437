// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TTimerWindow.h"

// The date gadget's timer window: the same as the clock's, under its own class name and timer number.
class TDateWindow : public TTimerWindow
{
    Q_OBJECT

public:
    explicit TDateWindow(win::TGadget &gadget);
    QString GetClassName() const override { return QStringLiteral("DateClass"); }
};
