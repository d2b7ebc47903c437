// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPalette>

namespace win {

// A picture drawn for the grey dialogs of the old system, with its light grey (192, 192, 192) shown in the
// face colour of today's dialogs, so it sits on them without a grey square, as the system's own 3-D
// pictures were mapped to the face colour.
QImage MapDialogGrey(const QImage &picture, const QPalette &palette);

} // namespace win
