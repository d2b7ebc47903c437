// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FactOverview.h"
#include "records/FactPractice.h"

#include <QWidget>

class QVBoxLayout;

// "Auf einen Blick": above each grid its title and "34 von 121 sicher", a legend of the states, the
// grids in a scroll area, and for one child a button "Üben" per grid that asks for its menu's series of
// the facts not yet sure.
class FactOverviewPage : public QWidget
{
    Q_OBJECT

public:
    explicit FactOverviewPage(QWidget *parent = nullptr);

    // practise: offer "Üben" (one child who can practise now).
    void Show(const FactOverview &overview, bool practise);
    const FactOverview &Overview() const { return ShownOverview; }

Q_SIGNALS:
    void Practise(FactPractice::Menu menu);
    void FactChosen(const Fact &fact);

private:
    FactOverview ShownOverview;
    QWidget *Legend;
    QVBoxLayout *Grids;
};
