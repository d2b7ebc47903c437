// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DeviceImage.h"

#include <QWidget>

namespace win {

namespace {

// Makes and checks images sized in logical pixels but stored in device pixels. For() and Fits()
// both take their size from here, at least 1 by 1, so they agree on what matches.
QSize logicalSize(const QWidget &widget, QSize logical)
{
    return (logical.isValid() ? logical : widget.size()).expandedTo(QSize(1, 1));
}

} // namespace

QImage DeviceImage::For(const QWidget &widget, QSize logical)
{
    const qreal ratio = widget.devicePixelRatioF();
    // 101 logical pixels at ratio 1.5 become 152 device pixels, which LogicalSize() rounds back to
    // 101.
    QImage image((QSizeF(logicalSize(widget, logical)) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

bool DeviceImage::Fits(const QImage &image, const QWidget &widget, QSize logical)
{
    return !image.isNull() && LogicalSize(image) == logicalSize(widget, logical) &&
           qFuzzyCompare(image.devicePixelRatio(), widget.devicePixelRatioF());
}

QSize DeviceImage::LogicalSize(const QImage &image)
{
    return image.deviceIndependentSize().toSize();
}

} // namespace win
