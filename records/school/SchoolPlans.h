// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/WorkPlan.h"
#include "records/school/SchoolResult.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The work plans in the school database: a teacher adds them, a pupil's computer fetches its class's,
// and the class view reads how far each child is with each plan.
class SchoolPlans
{
public:
    // A teachers' login: the plan with its items in one transaction; plan.id is set.
    static SchoolResult Add(QSqlDatabase &db, WorkPlan &plan);
    // A teachers' login: the plan of plan.id gets plan's class, name, days and items, in one transaction.
    static SchoolResult Change(QSqlDatabase &db, const WorkPlan &plan);
    // A teachers' login: the plan and its items.
    static SchoolResult Delete(QSqlDatabase &db, const QString &planId);
    // The plans of the class that are not over yet, as far as the login may read them (a pupils' login
    // only those of its own computers' classes).
    static SchoolResult Fetch(QSqlDatabase &db, const QString &schoolClass, const QDate &today,
                              QList<WorkPlan> &plans);

    // How far a child is with a plan: series finished per item, from what its computers uploaded.
    struct ChildProgress
    {
        QString ChildId;
        QString Child;
        QList<int> Played; // per item
    };
    struct PlanProgress
    {
        WorkPlan Plan;
        QList<ChildProgress> Children; // the class's children, by name
    };
    // Every plan of the school (a teachers' login), with each child of its class.
    static SchoolResult Progress(QSqlDatabase &db, QList<PlanProgress> &plans);
};
