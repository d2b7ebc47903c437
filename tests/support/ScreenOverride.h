// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScreenMetrics.h"

// Stands for an old display while it lives: 640 x 480 unless told otherwise.
class ScreenOverride
{
public:
    explicit ScreenOverride(int width = 640, int height = 480, int colors = -1)
    {
        win::ScreenMetrics::Values values;
        values.width = width;
        values.height = height;
        values.colors = colors;
        win::ScreenMetrics::setOverride(values);
    }
    ~ScreenOverride() { win::ScreenMetrics::setOverride(std::nullopt); }
    ScreenOverride(const ScreenOverride &) = delete;
    ScreenOverride &operator=(const ScreenOverride &) = delete;
};
