// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/PanelPlace.h"

#include <gtest/gtest.h>

// The series board (534 x 321), its panel beside it (188 wide) or below it (88 high at its smallest, 112
// at most), and a frame of 2 x 22, on the free area of common screens.
TEST(PanelPlace, BesideBelowOrNowhere)
{
    using Where = PanelPlace::Where;
    struct Row
    {
        const char *Name;
        QSize Screen;
        Where PanelAt;
        int BelowHeight = 112;
    };
    const Row rows[] = {
        {"640 x 480", {640, 480}, Where::Below},
        {"640 x 480 with a desktop panel: smaller keys", {640, 450}, Where::Below, 107},
        {"800 x 600", {800, 600}, Where::Beside},
        {"just wide enough beside", {724, 343}, Where::Beside},
        {"one pixel too narrow beside", {723, 480}, Where::Below},
        {"just high enough below, at the smallest", {536, 431}, Where::Below, 88},
        {"too low for below", {640, 430}, Where::None},
        {"too narrow for the board", {500, 480}, Where::None},
        {"1920 x 1080", {1920, 1080}, Where::Beside},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(PanelPlace::For(row.Screen, {534, 321}, {2, 22}, {188, 321}, {534, 88}), row.PanelAt);
        if (row.PanelAt == Where::Below) {
            EXPECT_EQ(PanelPlace::BelowHeight(row.Screen, {534, 321}, {2, 22}, 112), row.BelowHeight);
        }
    }
}
