// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TFont.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

// The series dialogs ask for fonts by cell height and average width; the text must come out that big.
TEST(TFont, ReachesTheAskedCellHeightAndAverageWidth)
{
    struct Row
    {
        const char *Face;
        int Height;
        // A width of 0 leaves the average width open, so such a row checks the cell height alone.
        int Width;
    };
    const Row rows[] = {{"Arial", 40, 0},
                        {"Arial", 25, 20},
                        {"Arial", 60, 30},
                        {"MS Sans Serif", 13, 0},
                        {"Times New Roman", 32, 12}};
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.Face) + " " + std::to_string(row.Height) + "/" +
                     std::to_string(row.Width));
        const QFont font = win::TFont(QString::fromLatin1(row.Face), row.Height, row.Width);
        const QFontMetricsF metrics(font);
        EXPECT_NEAR(metrics.height(), row.Height, 1.5);
        if (row.Width > 0) {
            // The 52 letters are measured as one string: for a width of 20 it may come to 884 to
            // 1196 pixels, which is 1040 give or take 15 percent.
            const double average = metrics.horizontalAdvance(QStringLiteral(
                                       "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                                   52;
            EXPECT_NEAR(average, row.Width, row.Width * 0.15);
        }
    }
}

// The size search as it was made with every trial size loaded as a font of its own: the sizing from copies
// of one loaded face must reach the very same fonts, so that no text moves by a pixel.
QFont searchedWithLoadedFonts(const QString &face, int height, int width, int weight, bool italic)
{
    QFont font;
    font.setFamily(win::TFont::MapFace(face));
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    // A pixel size sets the font's em, not the cell of ascent and descent that the height asks
    // for, so the height is only the first trial.
    int pixels = height;
    for (int i = 0; i < 3; ++i) {
        font.setPixelSize(qMax(1, pixels));
        const double measured = QFontMetricsF(font).height();
        // A measure of zero or less would spoil the division below. A cell that rounds to the
        // asked height keeps the size just tried.
        if (measured <= 0 || std::lround(measured) == height)
            break;
        // Scales the size by the miss: for a height of 40, a first trial measuring 46 gives 40 *
        // 40 / 46 = 34.8, so 35 is tried next.
        pixels = qMax(1, int(std::lround(pixels * height / measured)));
    }
    // After a third miss the last correction is computed but not yet set on the font; after a
    // break this sets the same size again.
    font.setPixelSize(qMax(1, pixels));
    if (width > 0) {
        const double natural = QFontMetricsF(font).horizontalAdvance(
                                   QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                               52.0;
        // Stretch is a percentage of the natural width at the final size: 24 asked over 20 natural
        // gives 120. QFont takes 1 to 4000.
        font.setStretch(qBound(1, int(std::lround(100.0 * width / natural)), 4000));
    }
    return font;
}

TEST(TFont, SizedLikeTheSearchOverLoadedFonts)
{
    struct Face
    {
        const char *Name;
        int Weight;
        bool Italic;
    };
    const Face faces[] = {{"Arial", win::FW_NORMAL, false},        {"Arial", win::FW_BOLD, false},
                          {"MS Sans Serif", win::FW_NORMAL, true}, {"Times New Roman", win::FW_NORMAL, false},
                          {"Courier New", win::FW_BOLD, true},     {"DejaVu Sans", win::FW_NORMAL, false}};
    // The series' sizes (30 and 25), the jokes' (20), and small and large ones around them.
    const int heights[] = {1, 7, 13, 16, 20, 25, 30, 31, 37, 50, 60, 99};
    for (const Face &face : faces)
        for (const int height : heights) {
            // Whole-number division: height 7 asks for width 5, and height 1 for width 0, which
            // leaves the stretch unset.
            const int width = height * 4 / 5;
            SCOPED_TRACE(std::string(face.Name) + " " + std::to_string(face.Weight) +
                         (face.Italic ? " italic " : " ") + std::to_string(height) + "/" +
                         std::to_string(width));
            const QString name = QString::fromLatin1(face.Name);
            // QFont equality compares the requested attributes, so one pixel of size or one
            // percent of stretch already fails the row.
            EXPECT_EQ(win::TFont(name, height, width, face.Weight, face.Italic).font(),
                      searchedWithLoadedFonts(name, height, width, face.Weight, face.Italic));
            EXPECT_EQ(win::TFont(name, height, 0, face.Weight, face.Italic).font(),
                      searchedWithLoadedFonts(name, height, 0, face.Weight, face.Italic));
        }
}

TEST(TFont, OldPlatformFacesMapToInstalledOnes)
{
    EXPECT_EQ(win::TFont::MapFace(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(win::TFont::MapFace(QStringLiteral("ms sans serif")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(win::TFont::MapFace(QStringLiteral("Arial")), QStringLiteral("Arial"));
    // Arial itself is found through fontconfig's metric-compatible alias.
    EXPECT_EQ(QFontInfo(win::TFont(QStringLiteral("Arial"), 20)).family(), QStringLiteral("Liberation Sans"));
}

TEST(TFont, WeightAndNegativeHeight)
{
    // A negative height is the character height itself, as in a Windows LOGFONT, so it becomes the
    // pixel size with no search by cell height.
    const QFont bold = win::TFont(QStringLiteral("Arial"), -30, 0, win::FW_BOLD);
    EXPECT_EQ(bold.pixelSize(), 30);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_EQ(win::TFont::FromPoints(QStringLiteral("MS Sans Serif"), 8).font().pixelSize(), 11);
}
