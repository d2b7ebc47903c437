// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheets/Worksheet.h"

#include <QFont>
#include <QPageLayout>

class QPagedPaintDevice;
class QPainter;
class QPointF;

// Lays a worksheet out on paper: two columns of numbered exercises per page, each with room to write,
// a header with the title (and a line for name and date), page numbers at the foot, and, when asked
// for, the answer key on pages of its own where every exercise stands at the same place with its
// solution written in.
class WorksheetLayout
{
public:
    explicit WorksheetLayout(const Worksheet &sheet);

    // A4 portrait without margins: the layout keeps its own.
    static QPageLayout PageLayout();
    // The face the sheet prints with: the given one when it is installed, else Liberation Sans.
    static QString PrintedFamily(const QString &family);

    // Paints every page. False when the device could not be painted on (a printer that went away).
    [[nodiscard]] bool Paint(QPagedPaintDevice &device) const;

private:
    struct Geometry;
    struct Placement
    {
        int Page;   // of the exercise pages
        int Column; // 0 or 1
        int Row;
    };

    Geometry Measure(QPagedPaintDevice &device) const;
    std::vector<Placement> Place(const Geometry &geometry) const;
    void PaintHeader(QPainter &painter, const Geometry &geometry, bool key) const;
    void PaintFooter(QPainter &painter, const Geometry &geometry, int page, int pages) const;
    void PaintItem(QPainter &painter, const Geometry &geometry, int index, const Placement &place,
                   bool key) const;

    Worksheet Sheet;
};
