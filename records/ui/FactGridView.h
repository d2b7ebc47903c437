// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FactOverview.h"

#include <QTableWidget>

// One grid of facts on the screen: a cell per fact in the colour and with the mark of its state (for
// several children the share sure), its description as tooltip and accessible name. A click on a cell
// names its fact. Sized to its cells, for a scroll area around several grids.
class FactGridView : public QTableWidget
{
    Q_OBJECT

public:
    FactGridView(const FactOverview::Grid &grid, bool several, QWidget *parent = nullptr);

    // Cells are keys a finger can press.
    static constexpr int SmallestCell = 36;

Q_SIGNALS:
    void FactChosen(const Fact &fact);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Choose(int row, int column);

    FactOverview::Grid Grid;
};
