// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DeviceImage.h"

#include <QWidget>

namespace win {

namespace {

QSize logicalSize(const QWidget &widget)
{
    return widget.size().expandedTo(QSize(1, 1));
}

} // namespace

QImage DeviceImage::For(const QWidget &widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    QImage image((QSizeF(logicalSize(widget)) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

bool DeviceImage::Fits(const QImage &image, const QWidget &widget)
{
    return !image.isNull() && LogicalSize(image) == logicalSize(widget) &&
           qFuzzyCompare(image.devicePixelRatio(), widget.devicePixelRatioF());
}

QSize DeviceImage::LogicalSize(const QImage &image)
{
    return image.deviceIndependentSize().toSize();
}

} // namespace win
