// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <optional>

namespace win {

// The screen the program will open on, asked of the X server before the toolkit connects to it, so that
// the size of the whole program can be chosen from it: Qt opens every window on the primary monitor.
class ScreenProbe
{
public:
    struct Screen
    {
        // What windows may cover on the primary monitor (without the desktop's panels), in device pixels.
        QSize available;
        // The desktop's font resolution (Xft.dpi), from which Qt takes its own scale factor; 0 when unset.
        int dpi = 0;
    };

    // Nothing without an X display (another platform, no DISPLAY, or the server refuses).
    static std::optional<Screen> Primary();
};

} // namespace win
