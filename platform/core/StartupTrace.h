// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace win {

// Steps of the start, written with the monotonic clock in microseconds when the logging category
// "pimo.startup" is on (QT_LOGGING_RULES="pimo.startup.debug=true"), so that the time from exec to the
// first frame can be broken down beside bench/map_watch's exec and map times. Off, a step costs a test.
class StartupTrace
{
public:
    static void Step(const char *what);
};

} // namespace win
