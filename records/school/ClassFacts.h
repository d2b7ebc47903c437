// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FactOverview.h"
#include "records/FactTable.h"
#include "records/school/SchoolResult.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The facts of every class at a glance, as the school's server counts them from its table of each
// child's facts: per class and fact how many of its children are sure of it. A child of a class is one
// who practised in it under a name.
class ClassFacts
{
public:
    struct Child
    {
        QString Name;
        FactFluency::State State = FactFluency::State::New;
    };

    // Every class's figures at once, so that choosing a class costs nothing.
    SchoolResult Load(QSqlDatabase &db, double sureSeconds);
    // Of one class, or of all when schoolClass is null.
    FactOverview Overview(const QString &schoolClass) const;
    // The children of the class (all: null) for whom the fact is not sure, by name, with their state.
    static SchoolResult NotSure(QSqlDatabase &db, const QString &schoolClass, const Fact &fact,
                                double sureSeconds, QList<Child> &children);
    // One child's facts as the server keeps them, for the child's own grids (FactOverview::OfChild).
    static SchoolResult OfChild(QSqlDatabase &db, const QString &childId, FactTable::Facts &facts);

private:
    struct Counts
    {
        QHash<Fact, int> Sure;
        QHash<Fact, int> Posed;
        int Children = 0;
    };
    QHash<QString, Counts> Classes;
    Counts All;
};
