// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TFont.h"

#include <QFontMetricsF>
#include <QMutex>
#include <cmath>
#include <map>
#include <tuple>

namespace win {

namespace {

constexpr int kScreenDpi = 96;

QString averageSample()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

double averageWidth(const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(averageSample()) / 52.0;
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

TFont::TFont(const QString &face, int height, int width, int weight, bool italic)
{
    // Measured once per request: every series builds its dialog with the same few fonts, and finding the
    // size that gives a cell height asks the font database up to four times.
    using Request = std::tuple<QString, int, int, int, bool>;
    static QMutex lock;
    static std::map<Request, QFont> sized;
    const Request request{face, height, width, weight, italic};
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
        // Cell height = ascent + descent; find the pixel size that gives it.
        int pixels = height;
        for (int i = 0; i < 3; ++i) {
            font.setPixelSize(qMax(1, pixels));
            const double measured = QFontMetricsF(font).height();
            if (measured <= 0 || std::lround(measured) == height)
                break;
            pixels = qMax(1, int(std::lround(pixels * height / measured)));
        }
        font.setPixelSize(qMax(1, pixels));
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
    return TFont(face, -std::lround(points * kScreenDpi / 72.0), 0, weight);
}

} // namespace win
