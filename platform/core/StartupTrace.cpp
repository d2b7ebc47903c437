// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/StartupTrace.h"

#include <QLoggingCategory>
#include <ctime>

namespace win {

namespace {

// Logs startup steps with a monotonic time, in a category that leaves debug messages off by
// default.
Q_LOGGING_CATEGORY(startup, "pimo.startup", QtWarningMsg)

} // namespace

void StartupTrace::Step(const char *what)
{
    if (!startup().isDebugEnabled())
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 2 s and 5000000 ns print as 2005000.
    qCDebug(startup, "%lld %s", now.tv_sec * 1000000LL + now.tv_nsec / 1000, what);
}

} // namespace win
