// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace win {

// How large the whole program is drawn. Qt draws every window in logical pixels and scales them by this
// factor on the screen, text and edges at full resolution, so dialog units keep holding.
class ScaleFactor
{
public:
    static constexpr int Automatic = 0;
    static constexpr int Smallest = 100;
    static constexpr int Largest = 300;

    // A stored percentage as used: 0 or less follows the desktop, anything else lies in 100 to 300.
    static int Percent(int stored);
    // Before the application object exists: a percentage other than Automatic replaces the desktop's
    // factor (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, the screen's DPI) for this process.
    static void Use(int stored);
};

} // namespace win
