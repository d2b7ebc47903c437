// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QWidget;

namespace win {

// The image a widget draws itself into: its size in logical pixels, held at the screen's device pixel
// ratio, so that text and edges drawn into it stay sharp on an enlarged or high-resolution screen.
class DeviceImage
{
public:
    static QImage For(const QWidget &widget);
    // Whether the image still matches the widget's size and ratio.
    static bool Fits(const QImage &image, const QWidget &widget);
    static QSize LogicalSize(const QImage &image);
};

} // namespace win
