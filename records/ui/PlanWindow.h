// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/WorkPlan.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

// "Dein Plan": what the teacher set the child to practise now, one large button per item with how much is
// done ("1 von 2 Reihen"); a click starts that item's series.
class PlanWindow : public QDialog
{
    Q_OBJECT

public:
    // played: per plan, the series done of each item; title: what an item's series is called.
    PlanWindow(QWidget *parent, const QList<WorkPlan> &plans, const QList<QList<int>> &played,
               const std::function<QString(const WorkPlan::Item &)> &title);

    // The item chosen, once the window was accepted.
    std::optional<WorkPlan::Item> Chosen() const { return ChosenItem; }

private:
    std::optional<WorkPlan::Item> ChosenItem;
};
