// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QString>
#include <memory>

class QFont;
class QPainter;
class QPaintDevice;

namespace win {

// One line of text laid out in one font: its character cell and its glyphs. The series dialogs draw the same
// few texts (button faces, the exercise line) on every paint and every opening, and shaping them again was
// most of what drawing them cost. Drawn from its glyphs, a line comes out pixel for pixel as drawing the
// text would.
class ShapedText
{
public:
    // The text as a painter with that font on device would draw it; laid out once for the last few dozen
    // texts.
    static std::shared_ptr<const ShapedText> Of(const QFont &font, const QPaintDevice &device,
                                                const QString &text);

    // As QFontMetrics tells them for the font.
    int Advance() const { return advance_; }
    int Height() const { return height_; }
    int MinLeftBearing() const { return minLeftBearing_; }
    int MinRightBearing() const { return minRightBearing_; }

    // Draws the line with its cell's top left corner at (x, y) in the painter's pen, in the font it was
    // laid out in.
    void Draw(QPainter &painter, int x, int y) const;

private:
    ShapedText(const QFont &font, const QPaintDevice &device, const QString &text);

    QString text_;
    int advance_ = 0;
    int height_ = 0;
    int ascent_ = 0;
    int minLeftBearing_ = 0;
    int minRightBearing_ = 0;
    // Empty for a text that is drawn as text: control characters or right to left.
    QList<QGlyphRun> glyphs_;
    qreal lineAscent_ = 0;
};

} // namespace win
