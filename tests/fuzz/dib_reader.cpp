// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/readers.h"

#include "platform/TDib.h"

namespace fuzz {

// Feeds the bytes to the BMP loader and holds its answer to a few promises: a refusal must carry a
// reason, and a loaded image must stay within the limits tested here. The first broken one is
// returned as text.
QString ReadDib(QByteArrayView input)
{
    QString error;
    const std::unique_ptr<win::TDib> dib = win::TDib::FromData(input.toByteArray(), &error);
    if (!dib)
        return error.isEmpty() ? QStringLiteral("refused without a reason") : QString();
    const QImage &image = dib->Image();
    if (dib->Width() < 1 || dib->Height() < 1 || dib->Width() > 16384 || dib->Height() > 16384)
        return QStringLiteral("implausible size %1 x %2").arg(dib->Width()).arg(dib->Height());
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        return QStringLiteral("image in format %1").arg(int(image.format()));
    // Limit and match are both needed: a count of 256 with 255 colours in the table is a fault
    // too.
    if (dib->NumColors() > 256 || dib->Colors().size() != dib->NumColors())
        return QStringLiteral("colour table of %1 entries").arg(dib->NumColors());
    return {};
}

} // namespace fuzz
