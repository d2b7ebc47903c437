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
            const double average = metrics.horizontalAdvance(QStringLiteral(
                                       "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                                   52;
            EXPECT_NEAR(average, row.Width, row.Width * 0.15);
        }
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
    const QFont bold = win::TFont(QStringLiteral("Arial"), -30, 0, win::FW_BOLD);
    EXPECT_EQ(bold.pixelSize(), 30);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_EQ(win::TFont::FromPoints(QStringLiteral("MS Sans Serif"), 8).font().pixelSize(), 11);
}
