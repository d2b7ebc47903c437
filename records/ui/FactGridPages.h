// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FactOverview.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;

// The grids of "Auf einen Blick" on paper: each on a page of its own, under the heading, with its summary
// and the legend, drawn as vectors so that the print stays sharp.
class FactGridPages
{
public:
    // Starts a new page of device before each grid. False when a page could not be begun.
    static bool Paint(QPainter &painter, QPagedPaintDevice &device, const QString &heading,
                      const FactOverview &overview);
    // One grid into the rectangle.
    static void PaintGrid(QPainter &painter, const QRectF &area, const FactOverview::Grid &grid, bool several);
};
