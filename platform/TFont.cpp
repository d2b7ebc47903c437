// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TFont.h"

#include <QFontMetricsF>
#include <QList>
#include <QMutex>
#include <QRawFont>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace win {

namespace {

// Turns a face, height, width and weight in the old platform's terms into a QFont. The constructor
// works in a fixed order: family, weight and slant first, then the pixel size, and last the
// stretch, because each measurement must see the font as set so far. FromPoints converts its size
// to pixels and goes through the same constructor.
constexpr int kScreenDpi = 96;

QString averageSample()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

double averageWidth(const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(averageSample()) / 52.0;
}

// Cell height per pixel of the faces the templates and settings name (Arial and the old sans faces, all
// metric-compatible with Liberation Sans: ascent 1854 and descent 434 of 2048 units).
constexpr double kCellPerPixel = (1854.0 + 434.0) / 2048.0;

// The face of a font, loaded once per thread for each family, weight and slant: the first time at the given
// size, later sizes of the face are measured on copies of it. Loading a font through the font database
// costs a fontconfig match each time, a copy of a loaded face none. Font engines belong to the thread
// that uses them, hence one list per thread.
QRawFont loadedFace(const QFont &font, int firstPixels)
{
    thread_local QList<std::pair<QFont, QRawFont>> faces;
    QFont key = font;
    key.setPixelSize(1);
    for (const auto &[known, face] : std::as_const(faces)) {
        if (known == key)
            return face;
    }
    QFont first = font;
    first.setPixelSize(firstPixels);
    const QRawFont face = QRawFont::fromFont(first);
    if (face.isValid())
        faces.append({key, face});
    return face;
}

// The pixel size whose cell height (ascent + descent) rounds to the height asked for: a few steps of
// proportion, starting from the height itself. A face sized for the first time is loaded at the size those
// steps are expected to end on, where its width is measured next.
int pixelsForCellHeight(QFont font, int height)
{
    const QRawFont face = loadedFace(font, qMax(1, int(std::lround(height / kCellPerPixel))));
    const auto cellHeight = [&](int pixels) {
        if (!face.isValid()) {
            font.setPixelSize(pixels);
            return QFontMetricsF(font).height();
        }
        QRawFont sized = face;
        sized.setPixelSize(pixels);
        return sized.ascent() + sized.descent();
    };
    int pixels = height;
    for (int i = 0; i < 3; ++i) {
        const double measured = cellHeight(qMax(1, pixels));
        if (measured <= 0 || std::lround(measured) == height)
            break;
        pixels = qMax(1, int(std::lround(pixels * height / measured)));
    }
    return qMax(1, pixels);
}

} // namespace

QString TFont::MapFace(const QString &face)
{
    // The bitmap faces of the old system have no counterpart here; the metric-compatible sans serif
    // stands in for them. Other faces (Arial, Times New Roman, Courier New ...) fontconfig maps itself.
    static const QStringList sans = {QStringLiteral("MS Sans Serif"), QStringLiteral("Helv"),
                                     QStringLiteral("System"), QStringLiteral("Small Fonts")};
    static const QStringList serif = {QStringLiteral("MS Serif"), QStringLiteral("Tms Rmn")};
    for (const QString &name : sans)
        if (face.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Liberation Sans");
    for (const QString &name : serif)
        if (face.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Liberation Serif");
    if (face.compare(QStringLiteral("Courier"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return face;
}

namespace {

// The fonts sized so far, each once per request: every series builds its dialog with the same few fonts,
// and finding the size that gives a cell height asks the font database up to four times.
struct SizedRequests
{
    using Request = std::tuple<QString, int, int, int, bool>;
    QMutex Lock;
    std::map<Request, QFont> Fonts;
};

SizedRequests &sizedFonts()
{
    static SizedRequests fonts;
    return fonts;
}

} // namespace

int TFont::SizedFonts()
{
    auto &[lock, sized] = sizedFonts();
    const QMutexLocker locker(&lock);
    return int(sized.size());
}

TFont::TFont(const QString &face, int height, int width, int weight, bool italic)
{
    auto &[lock, sized] = sizedFonts();
    const SizedRequests::Request request{face, height, width, weight, italic};
    {
        const QMutexLocker locker(&lock);
        if (const auto found = sized.find(request); found != sized.end()) {
            font_ = found->second;
            return;
        }
    }
    font_ = Sized(face, height, width, weight, italic);
    const QMutexLocker locker(&lock);
    sized.emplace(request, font_);
}

QFont TFont::Sized(const QString &face, int height, int width, int weight, bool italic)
{
    QFont font;
    font.setFamily(MapFace(face));
    font.setWeight(QFont::Weight(qBound(1, weight == 0 ? FW_NORMAL : weight, 1000)));
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        font.setPixelSize(pixelsForCellHeight(font, height));
    }
    if (width > 0) {
        const double natural = averageWidth(font);
        if (natural > 0)
            font.setStretch(qBound(1, int(std::lround(100.0 * width / natural)), 4000));
    }
    return font;
}

TFont TFont::FromPoints(const QString &face, int points, int weight)
{
    // The minus sign selects the constructor's direct pixel size: 8 points are 8 * 96 / 72 =
    // 10.67, so height -11.
    return TFont(face, -std::lround(points * kScreenDpi / 72.0), 0, weight);
}

} // namespace win
