// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScaleFactor.h"

#include "platform/ScreenProbe.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <cmath>

namespace win {

namespace {

constexpr double kBaseDpi = 96;

// An environment variable as a positive factor; 1 when unset or not a number.
double factorOf(const char *variable)
{
    bool ok = false;
    const double factor = qEnvironmentVariable(variable).toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

// "2", "1.5;1" or "HDMI-1=2;DP-1=1": the first screen's factor, as the program opens there.
double firstScreenFactor(const QByteArray &factors)
{
    QByteArray first = factors.split(';').constFirst();
    if (const qsizetype equals = first.indexOf('='); equals >= 0)
        first = first.mid(equals + 1);
    bool ok = false;
    const double factor = first.trimmed().toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

} // namespace

int ScaleFactor::Percent(int stored)
{
    if (stored <= Automatic)
        return Automatic;
    return qBound(Smallest, stored, Largest);
}

int ScaleFactor::ForScreen(QSize available)
{
    if (available.width() <= MadeFor.width() && available.height() <= MadeFor.height())
        return Smallest;
    for (int percent = Largest; percent > Smallest; percent -= Step) {
        // In whole numbers: the windows at percent against the share of the screen, both times 100.
        const bool fits =
            qint64(LargestWindows.width()) * percent <= qint64(available.width()) * MostOfScreen &&
            qint64(LargestWindows.height()) * percent <= qint64(available.height()) * MostOfScreen;
        if (fits)
            return percent;
    }
    return Smallest;
}

int ScaleFactor::DesktopPercent(int dpi)
{
    double screen = 1.0;
    if (qgetenv("QT_ENABLE_HIGHDPI_SCALING") != "0") {
        const QByteArray factors = qgetenv("QT_SCREEN_SCALE_FACTORS");
        if (!factors.isEmpty())
            screen = firstScreenFactor(factors);
        else if (dpi > 0)
            screen = qMax(1.0, dpi / kBaseDpi);
    }
    return int(std::lround(100 * screen * factorOf("QT_SCALE_FACTOR")));
}

void ScaleFactor::Use(int stored)
{
    const int percent = Percent(stored);
    if (percent != Automatic) {
        Replace(percent);
        return;
    }
    const std::optional<ScreenProbe::Screen> screen = ScreenProbe::Primary();
    if (!screen)
        return;
    const int chosen = ForScreen(screen->available);
    // Larger than Qt would show it, or left to Qt.
    if (chosen > DesktopPercent(screen->dpi))
        Replace(chosen);
}

void ScaleFactor::Replace(int percent)
{
    // The chosen size is the whole factor: the screen's own factors would multiply it.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
}

} // namespace win
