// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShapedText.h"

#include <QCache>
#include <QFont>
#include <QFontMetrics>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace win {

namespace {

// What one window shows at a time (the faces of its keys, the exercise line, the praise) and a little more:
// a new exercise line each time would otherwise keep the cache growing for hundreds of exercises.
constexpr int kCachedTexts = 64;

struct Key
{
    QFont font;
    int dpi = 0;
    QString text;

    bool operator==(const Key &other) const
    {
        return dpi == other.dpi && text == other.text && font == other.font;
    }
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.dpi, key.text);
}

// What a layout might set differently from drawing the text at a point.
bool drawnAsText(const QString &text)
{
    return text.isRightToLeft() ||
           std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; });
}

} // namespace

std::shared_ptr<const ShapedText> ShapedText::Of(const QFont &font, const QPaintDevice &device,
                                                 const QString &text)
{
    using Shared = std::shared_ptr<const ShapedText>;
    // Texts are drawn on the GUI thread and in the paper reports' threads alike.
    static QMutex lock;
    static QCache<Key, Shared> cache(kCachedTexts);
    Key key{font, device.logicalDpiY(), text};
    {
        const QMutexLocker locker(&lock);
        if (const Shared *found = cache.object(key))
            return *found;
    }
    auto shaped = Shared(new ShapedText(font, device, text));
    const QMutexLocker locker(&lock);
    cache.insert(std::move(key), new Shared(shaped));
    return shaped;
}

ShapedText::ShapedText(const QFont &font, const QPaintDevice &device, const QString &text) : text_(text)
{
    const QFontMetrics metrics(font);
    advance_ = metrics.horizontalAdvance(text);
    height_ = metrics.height();
    ascent_ = metrics.ascent();
    minLeftBearing_ = metrics.minLeftBearing();
    minRightBearing_ = metrics.minRightBearing();
    if (text.isEmpty() || drawnAsText(text))
        return;
    QTextLayout layout(text, font, &device);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    lineAscent_ = line.ascent();
    glyphs_ = layout.glyphRuns();
}

void ShapedText::Draw(QPainter &painter, int x, int y) const
{
    if (glyphs_.isEmpty()) {
        painter.drawText(x, y + ascent_, text_);
        return;
    }
    const QPointF origin(x, y + ascent_ - lineAscent_);
    for (const QGlyphRun &run : glyphs_)
        painter.drawGlyphRun(origin, run);
}

} // namespace win
