// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colors.h"

namespace win {

// Swaps one exact colour in a 32-bit copy and leaves the caller's picture as it was. RGB32 pixels
// and qRgb both carry full alpha, so whole values compare; a grey of 193 stays.
QImage MapDialogGrey(const QImage &picture, const QPalette &palette)
{
    QImage mapped = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb grey = qRgb(192, 192, 192);
    const QRgb face = palette.color(QPalette::Window).rgb();
    for (int y = 0; y < mapped.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(mapped.scanLine(y));
        for (int x = 0; x < mapped.width(); ++x)
            if (line[x] == grey)
                line[x] = face;
    }
    return mapped;
}

} // namespace win
