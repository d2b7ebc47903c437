// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TDib.h"

#include "platform/core/RegularFile.h"

#include <QBuffer>
#include <QImageReader>

#include <bit>

namespace win {

namespace {

// Far beyond any picture the program shows, far below what would strain memory.
constexpr qint64 kMaxSide = 16384;
constexpr qint64 kMaxPixels = 32 * 1024 * 1024;
// The largest picture at 32 bits per pixel, with room for headers, colour table and profile.
constexpr qint64 kMaxFileSize = 4 * kMaxPixels + 16 * 1024 * 1024;

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kMaskOffset = kFileHeaderSize + 40;

constexpr quint32 BI_RGB = 0;
constexpr quint32 BI_RLE8 = 1;
constexpr quint32 BI_RLE4 = 2;
constexpr quint32 BI_BITFIELDS = 3;

constexpr QRgb kBlack = 0xff000000;

// The header as checked: everything the decoders need, every offset inside the data.
struct Header
{
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = BI_RGB;
    quint32 masks[4] = {}; // red, green, blue, alpha
    qint64 pixelOffset = 0;
    qint64 stride = 0;
    QVector<QRgb> colors;
};

quint16 u16(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    return quint16(p[0] | p[1] << 8);
}

quint32 u32(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

bool readHeader(const QByteArray &bytes, Header &header, QString *error)
{
    const qint64 size = bytes.size();
    if (size < kFileHeaderSize + 4)
        return fail(error, QStringLiteral("too short for a BMP file"));
    if (!bytes.startsWith("BM"))
        return fail(error, QStringLiteral("not a BMP file"));
    const qint64 infoSize = u32(bytes, 14);
    if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 &&
        infoSize != 124)
        return fail(error, QStringLiteral("unsupported info header size %1").arg(infoSize));
    if (kFileHeaderSize + infoSize > size)
        return fail(error, QStringLiteral("info header truncated"));

    const bool os2 = infoSize == 12;
    qint64 width, height;
    int planes;
    quint32 colorsUsed = 0;
    if (os2) {
        width = u16(bytes, 18);
        height = u16(bytes, 20);
        planes = u16(bytes, 22);
        header.bitCount = u16(bytes, 24);
    } else {
        width = qint32(u32(bytes, 18));
        height = qint32(u32(bytes, 22));
        planes = u16(bytes, 26);
        header.bitCount = u16(bytes, 28);
        header.compression = u32(bytes, 30);
        colorsUsed = u32(bytes, 46);
    }
    const int bits = header.bitCount;
    if (planes != 1)
        return fail(error, QStringLiteral("bad plane count %1").arg(planes));
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return fail(error, QStringLiteral("unsupported bit count %1").arg(bits));
    const quint32 compression = header.compression;
    if (!(compression == BI_RGB || (compression == BI_RLE8 && bits == 8) ||
          (compression == BI_RLE4 && bits == 4) ||
          (compression == BI_BITFIELDS && (bits == 16 || bits == 32))))
        return fail(error,
                    QStringLiteral("unsupported compression %1 at %2 bits").arg(compression).arg(bits));

    const qint64 rows = qAbs(height);
    if (width <= 0 || width > kMaxSide || rows == 0 || rows > kMaxSide || width * rows > kMaxPixels)
        return fail(error, QStringLiteral("implausible size %1 x %2").arg(width).arg(height));
    header.width = int(width);
    header.height = int(rows);
    header.topDown = height < 0;
    if (header.topDown && (compression == BI_RLE8 || compression == BI_RLE4))
        return fail(error, QStringLiteral("run-length data must run bottom-up"));

    // The masks follow a 40-byte header or fill the larger ones at the same place.
    qint64 tableStart = kFileHeaderSize + infoSize;
    if (compression == BI_BITFIELDS) {
        if (infoSize == 40)
            tableStart += 12;
        if (tableStart > size)
            return fail(error, QStringLiteral("bit-field masks truncated"));
        for (int i = 0; i < (infoSize >= 56 ? 4 : 3); ++i)
            header.masks[i] = u32(bytes, kMaskOffset + 4 * i);
    } else if (bits == 16) {
        header.masks[0] = 0x7c00;
        header.masks[1] = 0x03e0;
        header.masks[2] = 0x001f;
    }

    const qint64 numColors = colorsUsed ? colorsUsed : (bits <= 8 ? 1 << bits : 0);
    if ((bits <= 8 && numColors > 1 << bits) || numColors > 256)
        return fail(error, QStringLiteral("colour table of %1 entries too large").arg(numColors));
    const int entrySize = os2 ? 3 : 4;
    const qint64 tableEnd = tableStart + numColors * entrySize;
    if (tableEnd > size)
        return fail(error, QStringLiteral("colour table truncated"));

    header.pixelOffset = u32(bytes, 10);
    if (header.pixelOffset >= size)
        return fail(error, QStringLiteral("pixel data offset %1 outside the file").arg(header.pixelOffset));
    if (header.pixelOffset < tableEnd)
        return fail(error,
                    QStringLiteral("pixel data offset %1 inside the colour table").arg(header.pixelOffset));
    header.stride = (width * bits + 31) / 32 * 4;
    if ((compression == BI_RGB || compression == BI_BITFIELDS) &&
        header.pixelOffset + header.stride * rows > size)
        return fail(error, QStringLiteral("pixel data truncated"));

    header.colors.reserve(numColors);
    for (qint64 at = tableStart; at < tableEnd; at += entrySize) {
        const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + at;
        header.colors.append(qRgb(p[2], p[1], p[0]));
    }
    return true;
}

// One colour channel of a bit-field pixel, scaled so that the largest value is 255.
struct Channel
{
    explicit Channel(quint32 mask) : mask(mask), shift(mask ? std::countr_zero(mask) : 0), max(mask >> shift)
    {
    }
    int operator()(quint32 pixel) const
    {
        return max ? int((quint64((pixel & mask) >> shift) * 255 + max / 2) / max) : 0;
    }
    quint32 mask;
    int shift;
    quint64 max;
};

// 16-bit pixels (Qt's reader scales 5-bit channels short of 255) and bit-field pixels.
QImage decodeBitFields(const QByteArray &bytes, const Header &header, QString *error)
{
    const Channel red(header.masks[0]), green(header.masks[1]), blue(header.masks[2]), alpha(header.masks[3]);
    const bool hasAlpha = header.masks[3] != 0;
    QImage image(header.width, header.height, hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        fail(error, QStringLiteral("out of memory"));
        return image;
    }
    const int pixelSize = header.bitCount / 8;
    for (int y = 0; y < header.height; ++y) {
        const int row = header.topDown ? y : header.height - 1 - y;
        const auto *in =
            reinterpret_cast<const uchar *>(bytes.constData()) + header.pixelOffset + header.stride * row;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < header.width; ++x, in += pixelSize) {
            quint32 pixel = in[0] | in[1] << 8;
            if (pixelSize == 4)
                pixel |= quint32(in[2]) << 16 | quint32(in[3]) << 24;
            out[x] = qRgba(red(pixel), green(pixel), blue(pixel), hasAlpha ? alpha(pixel) : 255);
        }
    }
    return image;
}

// Run-length data may skip pixels, end early or overrun rows (Qt's reader leaves such pixels
// uninitialised). Skipped pixels stay black, pixels past the right edge are dropped; each pixel is
// written at most once, so the work stays bounded by the data and the picture.
QImage decodeRle(const QByteArray &bytes, const Header &header, QString *error)
{
    QImage image(header.width, header.height, QImage::Format_RGB32);
    if (image.isNull()) {
        fail(error, QStringLiteral("out of memory"));
        return image;
    }
    image.fill(kBlack);
    const bool rle4 = header.compression == BI_RLE4;
    const qint64 width = header.width, height = header.height;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + header.pixelOffset;
    const auto *end = reinterpret_cast<const uchar *>(bytes.constData()) + bytes.size();
    qint64 x = 0, y = 0;        // y counts rows from the bottom
    auto put = [&](int index) { // callers keep x < width
        reinterpret_cast<QRgb *>(image.scanLine(int(height - 1 - y)))[x++] =
            index < header.colors.size() ? header.colors[index] : kBlack;
    };
    while (y < height && end - p >= 2) {
        const int count = p[0], code = p[1];
        p += 2;
        if (count > 0) { // a run of one index, or of two alternating ones
            for (int i = 0; i < count && x < width; ++i)
                put(rle4 ? (i % 2 ? code & 0x0f : code >> 4) : code);
        } else if (code == 0) { // end of line
            x = 0;
            ++y;
        } else if (code == 1) { // end of picture
            break;
        } else if (code == 2) { // move right and up
            if (end - p < 2)
                break;
            x = qMin(x + p[0], width);
            y += p[1];
            p += 2;
        } else { // `code` literal indices, padded to a 16-bit boundary
            const qint64 length = rle4 ? (code + 1) / 2 : code;
            if (end - p < length)
                break;
            for (int i = 0; i < code && x < width; ++i)
                put(rle4 ? (i % 2 ? p[i / 2] & 0x0f : p[i / 2] >> 4) : p[i]);
            p += qMin(length + (length & 1), qint64(end - p));
        }
    }
    return image;
}

// Uncompressed palette and 24/32-bit pictures, which Qt's reader decodes exactly (it does not know
// the 52- and 56-byte headers, which only bit-field pictures use). The header check has made sure
// every row is there; should the reader still stop early, the pre-filled image keeps memory from
// showing through, as the reader decodes into an image of the right size and format.
QImage decodeWithQt(const QByteArray &bytes, const Header &header, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image(header.width, header.height, reader.imageFormat());
    if (image.isNull()) {
        fail(error, QStringLiteral("cannot decode: %1").arg(reader.errorString()));
        return image;
    }
    image.fill(image.depth() <= 8 ? 0u : kBlack);
    if (!reader.read(&image) || image.size() != QSize(header.width, header.height)) {
        fail(error, QStringLiteral("cannot decode: %1").arg(reader.errorString()));
        return {};
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TDib::TDib(QImage image, QVector<QRgb> colors) : image_(std::move(image)), colors_(std::move(colors)) {}

std::unique_ptr<TDib> TDib::FromFile(const QString &path, QString *error)
{
    const RegularFile::Contents file = RegularFile::Read(path, kMaxFileSize);
    switch (file.status) {
    case RegularFile::Status::Ok:
        return FromData(file.bytes, error);
    case RegularFile::Status::TooLarge:
        fail(error, QStringLiteral("%1 is too large for a picture").arg(path));
        return nullptr;
    case RegularFile::Status::Unreadable:
        fail(error, QStringLiteral("cannot read %1").arg(path));
        return nullptr;
    default:
        fail(error, QStringLiteral("%1 is missing or not a file").arg(path));
        return nullptr;
    }
}

std::unique_ptr<TDib> TDib::FromData(const QByteArray &bytes, QString *error)
{
    Header header;
    if (!readHeader(bytes, header, error))
        return nullptr;
    QImage image;
    if (header.compression == BI_RLE8 || header.compression == BI_RLE4)
        image = decodeRle(bytes, header, error);
    else if (header.compression == BI_BITFIELDS || header.bitCount == 16)
        image = decodeBitFields(bytes, header, error);
    else
        image = decodeWithQt(bytes, header, error);
    if (image.isNull())
        return nullptr;
    return std::unique_ptr<TDib>(new TDib(std::move(image), std::move(header.colors)));
}

} // namespace win
