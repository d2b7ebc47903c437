// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// Where the series panel (number pad, progress, "Vorlesen") goes on the screen the series opens on:
// beside the board where the board and the panel fit side by side, else below the board in two low rows,
// else nowhere (the board alone, whole on the screen). Sizes in logical pixels.
class PanelPlace
{
public:
    enum class Where { Beside, Below, None };

    // screen: the screen's free area; board: the series' client area; frame: what the window frame adds
    // (caption and borders); beside: the panel there; below: the panel there at its smallest.
    static Where For(QSize screen, QSize board, QSize frame, QSize beside, QSize below);
    // Below the board: the height the panel may take, up to preferred.
    static int BelowHeight(QSize screen, QSize board, QSize frame, int preferred);
};
