// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace win {

namespace {
std::optional<ScreenMetrics::Values> overridden;
}

ScreenMetrics::Values ScreenMetrics::current()
{
    // An override replaces the whole set: fields it leaves at their defaults are not filled in
    // from the real screen.
    if (overridden)
        return *overridden;
    Values values;
    // Without a primary screen the sizes stay 0 and colors stays -1.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        values.width = screen->geometry().width();
        values.height = screen->geometry().height();
        values.availableWidth = screen->availableGeometry().width();
        values.availableHeight = screen->availableGeometry().height();
        // Depth 4 gives 1 << 4 = 16 colours and depth 8 gives 256; deeper screens keep -1.
        if (screen->depth() <= 1)
            values.colors = 2;
        else if (screen->depth() <= 8)
            values.colors = 1 << screen->depth();
    }
    return values;
}

QSize ScreenMetrics::available()
{
    const Values values = current();
    // Each dimension falls back by itself: width 640, height 480, availableWidth 0 and
    // availableHeight 450 give 640 x 450.
    return {values.availableWidth > 0 ? values.availableWidth : values.width,
            values.availableHeight > 0 ? values.availableHeight : values.height};
}

void ScreenMetrics::setOverride(std::optional<Values> values)
{
    // std::nullopt brings back the values of the real screen.
    overridden = values;
}

int GetSystemMetrics(int index)
{
    const ScreenMetrics::Values values = ScreenMetrics::current();
    switch (index) {
    case SM_CXSCREEN:
        return values.width;
    case SM_CYSCREEN:
        return values.height;
    case SM_CYCAPTION:
        return values.caption;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return values.border;
    default:
        return 0;
    }
}

int GetDeviceCaps(int index)
{
    return index == NUMCOLORS ? ScreenMetrics::current().colors : 0;
}

} // namespace win
