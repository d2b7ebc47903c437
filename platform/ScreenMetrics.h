// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <optional>

namespace win {

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int NUMCOLORS = 24;

// What the program knows of the primary screen. Tests override it to stand for an old display.
class ScreenMetrics
{
public:
    struct Values
    {
        int width = 0;
        int height = 0;
        int border = 1;
        int caption = 20;
        int colors = -1; // -1: more than 256 colours, as a true-colour display reports
        // What windows may cover, without the desktop's panels; 0: the whole screen.
        int availableWidth = 0;
        int availableHeight = 0;
    };

    static Values current();
    static QSize available();
    static void setOverride(std::optional<Values> values);
};

int GetSystemMetrics(int index);
// Only NUMCOLORS is asked for.
int GetDeviceCaps(int index);

} // namespace win
