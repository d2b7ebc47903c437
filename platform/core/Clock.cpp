// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Clock.h"

namespace win {

namespace {
// Supplies the system's local time through the Clock interface, from one shared instance built on
// first use.
class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
} // namespace

Clock &Clock::real()
{
    static SystemClock clock;
    return clock;
}

} // namespace win
