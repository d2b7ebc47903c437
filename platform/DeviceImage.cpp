// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DeviceImage.h"

#include "platform/core/FileKeyedCache.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QWidget>
#include <QtMath>

namespace win {

namespace {

// Makes and checks the images that widgets draw into, and reads picture files in the variant that
// suits the screen's ratio. Making and checking share one rule for the size: an invalid size means
// the widget's own, and neither side goes below one pixel. Loading goes through a cache and tries
// the enlarged variants before the plain file.
QSize logicalSize(const QWidget &widget, QSize logical)
{
    return (logical.isValid() ? logical : widget.size()).expandedTo(QSize(1, 1));
}

} // namespace

QImage DeviceImage::For(const QWidget &widget, QSize logical)
{
    const qreal ratio = widget.devicePixelRatioF();
    // At ratio 1.5 a widget of 101 by 50 gets 152 by 75 pixels, and LogicalSize rounds 101.33 back
    // to 101. The pixels start uninitialised, so the caller has to paint them.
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

QImage DeviceImage::Load(const QString &path)
{
    // The faces of a series' buttons are the same at every series: decoded once for each ratio.
    static FileKeyedCache<QImage> decoded(32);
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return decoded.Get(
        path,
        [ratio](const QString &file) {
            const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
            // The variant for the ratio, else the next smaller one; smoothing makes up the rest.
            for (int factor = qCeil(ratio); factor >= 2 && dot > 0; --factor) {
                const QString variant = file.left(dot) + QStringLiteral("@%1x").arg(factor) + file.mid(dot);
                QImage image = Read(variant);
                if (!image.isNull()) {
                    image.setDevicePixelRatio(factor);
                    return image;
                }
            }
            return Read(file);
        },
        QString::number(ratio));
}

QImage DeviceImage::Read(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    if (QImage image = reader.read(); !image.isNull())
        return image;
    return QImage(path);
}

} // namespace win
