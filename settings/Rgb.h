// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace settings {

// A colour as pimo.ini keeps it, three components of 0 to 255. The settings need no window toolkit, so a
// window makes its own colour of it: To<QColor>().
struct Rgb
{
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    bool operator==(const Rgb &) const = default;
    template <typename Colour> Colour To() const { return Colour(Red, Green, Blue); }
};

} // namespace settings
