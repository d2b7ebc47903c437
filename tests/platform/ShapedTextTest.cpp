// SPDX-License-Identifier: GPL-3.0-or-later
// Text a context draws from its cached glyphs must come out as drawing the text itself would, pixel for
// pixel: the series' buttons and exercise line are drawn this way on every paint.
#include "platform/ShapedText.h"
#include "platform/TDC.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Draws each text twice over on two equal images, once through win::TDC and once with a plain
// QPainter, and demands the same size and the same pixels. Fonts, texts and pixel ratios are
// combined in full, so each text is tried in each font at ratios 1 and 2. Both sides get the same
// QFont, and both images come from the same helper, which leaves the drawing itself as the only
// difference.
QFont fontOf(const char *family, int pixels, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(family));
    // A size that is not positive is meant in points with its sign turned: -9 becomes 9 points.
    if (pixels > 0)
        font.setPixelSize(pixels);
    else
        font.setPointSize(-pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QImage face(qreal ratio)
{
    // The image holds 220 x 60 logical units; at ratio 2 that is 440 x 120 real pixels. With the
    // ratio set on the image, the drawing code uses the same coordinates at either ratio.
    QImage image((QSizeF(220, 60) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // An opaque grey ground, so that the smoothed edges of the letters mix with a known colour.
    // Without the fill the pixels would be uninitialised and the comparison meaningless.
    image.fill(QColor(192, 192, 192));
    return image;
}

} // namespace

TEST(ShapedText, DrawsAndMeasuresAsTheTextItself)
{
    struct Row
    {
        const char *Family;
        int Pixels; // negative: points
        bool Bold, Italic;
    };
    const Row fonts[] = {{"Liberation Sans", 13, false, false}, {"Liberation Sans", 16, true, false},
                         {"Liberation Sans", 20, false, false}, {"Liberation Serif", 40, false, true},
                         {"Liberation Sans", -9, false, false}, {"DejaVu Sans", 30, true, false}};
    const QString texts[] = {QStringLiteral("OK"),        QStringLiteral("Abbruch"),
                             QStringLiteral("Nächste"),   QStringLiteral("12 + 7 = ??"),
                             QStringLiteral("fjf ÄÖÜ ß"), QStringLiteral("a\tb")};
    for (const Row &row : fonts) {
        for (const QString &text : texts) {
            for (const qreal ratio : {1.0, 2.0}) {
                SCOPED_TRACE(::testing::Message() << row.Family << " " << row.Pixels << " "
                                                  << text.toStdString() << " at " << ratio);
                const QFont font = fontOf(row.Family, row.Pixels, row.Bold, row.Italic);
                QImage drawn = face(ratio);
                QImage expected = face(ratio);
                QSize extent;
                {
                    win::TDC dc(drawn);
                    dc.SelectFont(font);
                    dc.SetBkMode(win::TRANSPARENT);
                    dc.SetTextColor(Qt::red);
                    // Twice, as a button draws its face text over itself.
                    dc.TextOut(7, 9, text);
                    // Smoothed edges grow stronger when drawn over themselves, so the expected
                    // image has to be drawn twice as well.
                    dc.TextOut(7, 9, text);
                    extent = dc.GetTextExtent(text);
                }
                QPainter painter(&expected);
                painter.setRenderHint(QPainter::TextAntialiasing);
                painter.setFont(font);
                painter.setPen(Qt::red);
                // Taken from the painter's font, which is matched to the image it paints on.
                const QFontMetrics metrics(painter.font());
                // TextOut is given the top of the text, drawText the baseline, hence the ascent
                // added to y.
                painter.drawText(7, 9 + metrics.ascent(), text);
                painter.drawText(7, 9 + metrics.ascent(), text);
                // Ends the painting before the image is read. The context above is closed by its
                // own block for the same reason.
                painter.end();
                EXPECT_EQ(extent, QSize(metrics.horizontalAdvance(text), metrics.height()));
                EXPECT_TRUE(drawn == expected);
            }
        }
    }
}
