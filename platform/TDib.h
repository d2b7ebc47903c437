// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

#include <memory>

namespace win {

// A device-independent bitmap read from a Windows BMP file: its picture and its colour table.
// The header is checked before anything is decoded, so a damaged or hostile file is refused
// without a large allocation, and pixels a damaged file leaves undefined come out black.
class TDib
{
public:
    // nullptr when the file is missing, damaged or implausibly large; the reason goes to *error.
    static std::unique_ptr<TDib> FromFile(const QString &path, QString *error = nullptr);
    static std::unique_ptr<TDib> FromData(const QByteArray &bytes, QString *error = nullptr);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // Entries of the colour table: biClrUsed, else 2^bitcount up to 8 bits; 0 for true colour
    // without a table.
    int NumColors() const { return int(colors_.size()); }
    // The colour table in file order, opaque.
    const QVector<QRgb> &Colors() const { return colors_; }
    // Format_RGB32, or Format_ARGB32 when the file has an alpha channel; top row first.
    const QImage &Image() const { return image_; }

private:
    TDib(QImage image, QVector<QRgb> colors);

    QImage image_;
    QVector<QRgb> colors_;
};

} // namespace win
