// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScaleFactor.h"

#include <QtGlobal>
#include <gtest/gtest.h>

using win::ScaleFactor;

// The automatic size of the program for the free area of common screens (a desktop panel of 30 pixels
// where a desktop has one).
TEST(ScaleFactor, AutomaticSizeForTheScreen)
{
    // Available is the free area, not the full screen. Either side can set the limit: 1920 x 1050
    // and 2560 x 1050 both give 150, so there the height decides, while 1280 x 994 stays at 100
    // although the lower 1440 x 870 reaches 125.
    struct Row
    {
        const char *Name;
        QSize Available;
        int Percent;
    };
    const Row rows[] = {
        {"640 x 480", {640, 480}, 100},
        {"800 x 600", {800, 570}, 100},
        {"1024 x 768", {1024, 738}, 100},
        {"1280 x 1024, not wide", {1280, 994}, 100},
        {"1366 x 768", {1366, 768}, 100},
        {"1440 x 900", {1440, 870}, 125},
        {"1600 x 900", {1600, 870}, 125},
        {"1680 x 1050", {1680, 1020}, 150},
        {"1920 x 1080", {1920, 1050}, 150},
        {"1920 x 1200", {1920, 1170}, 175},
        {"2560 x 1080, wide but low", {2560, 1050}, 150},
        {"2560 x 1440", {2560, 1410}, 200},
        {"2560 x 1600", {2560, 1570}, 225},
        {"3200 x 1800", {3200, 1770}, 250},
        {"3840 x 2160", {3840, 2130}, 300},
        {"7680 x 4320, no more than 300 %", {7680, 4290}, 300},
        {"a tall screen", {1080, 1890}, 100},
        {"no area", {0, 0}, 100},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        const int percent = ScaleFactor::ForScreen(row.Available);
        EXPECT_EQ(percent, row.Percent);
        // 100 is the floor and is used even where the windows do not fit, as for an area of 0 x 0,
        // so the fit is checked only above it.
        if (percent > 100) {
            // The largest windows fit with their margin, and would not at the next step.
            const auto fits = [&](int p) {
                // Both the size and the share of the screen are in percent, so the division by 100
                // is left out on both sides and no rounding enters the comparison.
                return ScaleFactor::LargestWindows.width() * p <=
                           row.Available.width() * ScaleFactor::MostOfScreen &&
                       ScaleFactor::LargestWindows.height() * p <=
                           row.Available.height() * ScaleFactor::MostOfScreen;
            };
            EXPECT_TRUE(fits(percent));
            // At the upper limit the next step may well fit, as on 7680 x 4290, so only smaller
            // results must be the largest possible.
            EXPECT_TRUE(percent == ScaleFactor::Largest || !fits(percent + ScaleFactor::Step));
        }
    }
}

// What Qt would show by itself, which the automatic size never goes below.
TEST(ScaleFactor, DesktopPercentFollowsQtsOwnFactors)
{
    // A nullptr leaves the variable unset. The factors multiply: a global 1.5 at 192 dpi gives 1.5
    // x 192 / 96 = 3, so 300. Screen factors take the place of the dpi, and the first one listed
    // counts: "1.25;2" gives 125 even at 192 dpi. Switching scaling off drops the screen factors
    // and the dpi but keeps the global factor. Text that is no number counts as not set.
    struct Row
    {
        const char *Name;
        const char *Enable;
        const char *Screens;
        const char *Global;
        int Dpi;
        int Percent;
    };
    const Row rows[] = {
        {"nothing set", nullptr, nullptr, nullptr, 0, 100},
        {"96 dpi", nullptr, nullptr, nullptr, 96, 100},
        {"a desktop at 192 dpi", nullptr, nullptr, nullptr, 192, 200},
        {"a desktop at 144 dpi", nullptr, nullptr, nullptr, 144, 150},
        {"below 96 dpi Qt does not shrink", nullptr, nullptr, nullptr, 72, 100},
        {"a global factor", nullptr, nullptr, "1.5", 0, 150},
        {"a global factor times the dpi", nullptr, nullptr, "1.5", 192, 300},
        {"screen factors before the dpi", nullptr, "1.25;2", nullptr, 192, 125},
        {"named screen factors", nullptr, "HDMI-1=2;DP-1=1", nullptr, 0, 200},
        {"scaling switched off", "0", "2", "1.25", 192, 125},
        {"a broken factor", nullptr, "zwei", "x", 0, 100},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Unsetting matters as much as setting: a value left from the previous row would change
        // the result of this one.
        const auto set = [](const char *name, const char *value) {
            value ? qputenv(name, value) : qunsetenv(name);
        };
        set("QT_ENABLE_HIGHDPI_SCALING", row.Enable);
        set("QT_SCREEN_SCALE_FACTORS", row.Screens);
        set("QT_SCALE_FACTOR", row.Global);
        EXPECT_EQ(ScaleFactor::DesktopPercent(row.Dpi), row.Percent);
    }
    // The environment belongs to the whole process, so the last row's values would reach later
    // tests.
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCALE_FACTOR");
}

TEST(ScaleFactor, StoredPercentages)
{
    // Zero and negative values give 0, which is kept apart from a real percentage. Others are held
    // between 100 and 300, so 50 becomes 100 and 999 becomes 300. 130 stays as it is: a stored
    // value is not rounded to a step.
    const std::pair<int, int> rows[] = {{0, 0},     {-5, 0},    {50, 100}, {100, 100},
                                        {130, 130}, {300, 300}, {999, 300}};
    for (const auto &[stored, used] : rows)
        EXPECT_EQ(ScaleFactor::Percent(stored), used) << stored;
}
