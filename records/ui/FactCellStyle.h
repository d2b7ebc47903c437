// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FactOverview.h"

#include <QColor>
#include <QString>

// How a fact's cell looks, on the screen and on paper alike: a colour per state with a mark that tells
// the states apart also without colour vision, or for several children a colour by the share sure.
class FactCellStyle
{
public:
    static QColor Colour(FactFluency::State state);
    // "●" sicher, "○" richtig, "▲" übt noch, nothing for neu; signs the Liberation fonts have.
    static QString Mark(FactFluency::State state);
    // From the colour of "neu" (none sure) to that of "sicher" (all).
    static QColor ShareColour(double share);
    static QColor Background(const FactOverview::Cell &cell, bool several);
    // Two lines: the fact, then its mark and state or the share sure ("50 %").
    static QString Text(const FactOverview::Cell &cell, bool several);
    // The legend's entries: "● sicher" etc., in the order of FactFluency::States.
    static QString LegendText(FactFluency::State state);
};
