// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PictureFixture.h"

// Makes and stores test pictures whose colors repeat every 256 pixels: at x 300 red is 44.
QImage PictureFixture::Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    return image;
}

QString PictureFixture::Save(const QString &name, const QImage &image) const
{
    // The format is named, so the file name's extension does not decide it.
    image.save(Dirs.DataFile(name), "BMP");
    return name;
}
