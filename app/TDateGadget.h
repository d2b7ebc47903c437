// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TClockGadget.h"

// Today's date: a blank, then day, month and year between colons.
class TDateGadget : public TClockGadget
{
    Q_OBJECT

public:
    TDateGadget(int id, Border border);
    QString Text() const override;
};
