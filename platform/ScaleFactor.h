// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

namespace win {

// How large the whole program is drawn. Qt draws every window in logical pixels and scales them by this
// factor on the screen, text and edges at full resolution, so dialog units keep holding.
class ScaleFactor
{
public:
    static constexpr int Automatic = 0;
    static constexpr int Smallest = 100;
    static constexpr int Largest = 300;
    static constexpr int Step = 25;
    // Up to this screen every window keeps the size it was made for.
    static constexpr QSize MadeFor{1366, 768};
    // The largest windows at 100 %, frames included: as wide as the series with its panel beside it, as
    // high as the main window.
    static constexpr QSize LargestWindows{724, 464};
    // The share of the screen's free area those windows may take, so that a margin stays around them
    // (and room for a dialog opened over them).
    static constexpr int MostOfScreen = 70;

    // A stored percentage as used: 0 or less is automatic, anything else lies in 100 to 300.
    static int Percent(int stored);
    // The automatic size for a screen with that free area (device pixels): on a screen larger than
    // MadeFor, the largest step of 25 % at which LargestWindows fit into MostOfScreen of it; else 100.
    static int ForScreen(QSize available);
    // The size Qt gives the program by itself: QT_SCALE_FACTOR times the screen's factor
    // (QT_SCREEN_SCALE_FACTORS, else the desktop's font resolution dpi against 96; 0: none set), unless
    // QT_ENABLE_HIGHDPI_SCALING=0 turns the screen's factor off.
    static int DesktopPercent(int dpi);
    // Before the application object exists. A fixed percentage replaces the desktop's factor for this
    // process; Automatic enlarges the program for the primary screen by ForScreen, but never below what
    // Qt would show by itself.
    static void Use(int stored);

private:
    static void Replace(int percent);
};

} // namespace win
