// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/PanelPlace.h"

#include <QtGlobal>

namespace {

// Chooses a panel's place from sizes alone: For tries the joint size of board and panel beside,
// then below, and takes the first that fits with the frame, an exact fit included.
bool fits(QSize window, QSize frame, QSize screen)
{
    return window.width() + frame.width() <= screen.width() &&
           window.height() + frame.height() <= screen.height();
}

} // namespace

PanelPlace::Where PanelPlace::For(QSize screen, QSize board, QSize frame, QSize beside, QSize below)
{
    if (fits({board.width() + beside.width(), qMax(board.height(), beside.height())}, frame, screen))
        return Where::Beside;
    if (fits({qMax(board.width(), below.width()), board.height() + below.height()}, frame, screen))
        return Where::Below;
    return Where::None;
}

int PanelPlace::BelowHeight(QSize screen, QSize board, QSize frame, int preferred)
{
    // With a screen 600 high, a frame of 30 and a board of 480, 90 is left, so a preferred 112
    // becomes 90.
    return qMin(preferred, screen.height() - frame.height() - board.height());
}
