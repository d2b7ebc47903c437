// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace win {

// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C, a closed terminal) end the program as they
// would, but first let it put its work aside: the handler's only job is to wake the event loop, where
// lastWords runs before the signal is raised again with its default action. A second signal while
// lastWords runs ends the program at once.
class TerminationSignals
{
public:
    // Call once, with the event loop's thread's application object made.
    static void Install(std::function<void()> lastWords);
};

} // namespace win
