// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TClockGadget.h"

// The clock: hours and minutes of the local time.
class TTimeGadget : public TClockGadget
{
    Q_OBJECT

public:
    TTimeGadget(int id, Border border);
    QString Text() const override;
};
