// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QDateTime>

namespace win {

// The local time as the program sees it.
class Clock : public Seam<Clock>
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    static Clock &real();
};

} // namespace win
