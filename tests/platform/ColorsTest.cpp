// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colors.h"

#include <gtest/gtest.h>

// Maps three pixels of one row: exactly (192, 192, 192) must become the palette's Window colour,
// while a grey one step lower in red and a yellow must come through unchanged.
TEST(MapDialogGrey, OnlyTheOldDialogGreyTakesTheFaceColour)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(192, 192, 192));
    picture.setPixel(1, 0, qRgb(191, 192, 192));
    picture.setPixel(2, 0, qRgb(255, 255, 0));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(239, 239, 239));
    const QImage mapped = win::MapDialogGrey(picture, palette);
    EXPECT_EQ(mapped.pixel(0, 0), qRgb(239, 239, 239));
    EXPECT_EQ(mapped.pixel(1, 0), qRgb(191, 192, 192));
    EXPECT_EQ(mapped.pixel(2, 0), qRgb(255, 255, 0));
}
