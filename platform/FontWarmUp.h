// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace win {

// Has fontconfig read its configuration on a thread of its own while the toolkit connects to the display,
// so that the first text a window measures (its menu, its status bar) finds it read instead of reading it
// then. The object waits for the thread when it goes; by then it has long finished.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread Reader;
};

} // namespace win
