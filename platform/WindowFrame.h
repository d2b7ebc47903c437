// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ResourceScript.h"

#include <Qt>

class QWidget;

namespace win {

// What a window's frame offers the user, read from the Windows styles of its template: a window without
// WS_SYSMENU has no close box, one without WS_MINIMIZEBOX cannot be minimised, and a DS_MODALFRAME
// dialog is not resized.
class WindowFrame
{
public:
    static WindowFrame FromStyle(const StyleSet &style, bool hasCaption);

    Qt::WindowFlags DialogFlags() const;
    // Qt asks an X11 window manager for every function of the frame whenever it offers none of close,
    // minimise and maximise; this tells it exactly what the template allows. Call while the window is
    // created and not yet mapped (in showEvent); without X11 it does nothing.
    void Announce(QWidget &window) const;
    // A close request from the window manager for a frame without a close box.
    bool RefusesClose() const { return title && !systemMenu; }

    bool title = false;
    bool systemMenu = false;
    bool minimize = false;
    bool maximize = false;
    bool resize = false;
};

} // namespace win
