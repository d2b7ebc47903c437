// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/PaperReport.h"
#include "records/FactOverview.h"

#include <QString>

class QPainter;

// The grids of "Auf einen Blick" on paper, drawn as vectors so that the print stays sharp; the report
// puts each on a page of its own under its heading and legend.
class FactGridPages
{
public:
    // The line under a grid's heading that tells what its cells mean.
    static QString Legend(const FactOverview &overview);
    // One grid into the rectangle.
    static void PaintGrid(QPainter &painter, const QRectF &area, const FactOverview::Grid &grid,
                          bool several);
    // "Auf einen Blick" on paper: every grid on an A4 page of its own, headed by its title and summary.
    static void AddPages(PaperReport &report, const FactOverview &overview);
};
