// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScaleFactor.h"

#include <QByteArray>
#include <QtGlobal>

namespace win {

int ScaleFactor::Percent(int stored)
{
    if (stored <= Automatic)
        return Automatic;
    return qBound(Smallest, stored, Largest);
}

void ScaleFactor::Use(int stored)
{
    const int percent = Percent(stored);
    if (percent == Automatic)
        return;
    // The chosen size is the whole factor: the screen's own factors would multiply it.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
}

} // namespace win
