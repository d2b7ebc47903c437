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
    // logical: the part of the widget it covers, the widget's whole size when not given.
    static QImage For(const QWidget &widget, QSize logical = QSize());
    // Whether the image still matches that size and the widget's ratio.
    static bool Fits(const QImage &image, const QWidget &widget, QSize logical = QSize());
    static QSize LogicalSize(const QImage &image);
    // A picture file for drawing at the screen's device pixel ratio: from its "@2x" or "@3x" file where one
    // lies beside it (drawn at its own size, so an enlarged screen shows it sharp), else the file itself.
    static QImage Load(const QString &path);
    // A picture file read by the reader its name's suffix names, else as the toolkit finds it: asked
    // without a format, the toolkit loads each of its image plugins to ask whether it reads the file.
    static QImage Read(const QString &path);
};

} // namespace win
