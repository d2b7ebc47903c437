// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FactFluency.h"
#include "records/FactGrid.h"
#include "records/FactTable.h"

#include <QList>
#include <QString>

// The grids of "Auf einen Blick" filled for one child (each cell its state) or for several children
// (each cell the share of them for whom the fact is "sicher").
class FactOverview
{
public:
    struct Cell
    {
        std::optional<Fact> Content;                        // nothing: the grid has no fact there
        FactFluency::State State = FactFluency::State::New; // of one child
        int Sure = 0;                                       // children for whom it is "sicher"
        int Children = 0;                                   // children counted
        QString Description;                                // tooltip and accessible name
        double SureShare() const { return Children ? double(Sure) / Children : 0; }
    };
    struct Grid
    {
        const FactGrid *Definition = nullptr;
        QList<Cell> Cells; // row by row
        int Facts = 0;
        int Sure = 0; // facts "sicher" (for several children: for every one of them)
        bool Several = false;
        const Cell &At(int row, int column) const { return Cells[row * Definition->Columns() + column]; }
        // "34 von 121 sicher"; for several children "3 von 121 für alle Kinder sicher".
        QString Summary() const;
    };

    // One child's grids; a grid shown only once posed is left out until then.
    static FactOverview OfChild(const FactTable::Facts &facts, double sureSeconds);
    // Several children's; the cells count each child, also one who never met the fact.
    static FactOverview OfChildren(const QList<FactTable::Facts> &children, double sureSeconds);
    // From figures another source counted (the school's server): per fact how many of children are sure.
    static FactOverview OfCounts(const QHash<Fact, int> &sure, const QHash<Fact, int> &posed, int children);

    QList<Grid> Grids;
    bool Several = false;
};
