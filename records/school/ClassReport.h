// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/SchoolResult.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What the teacher's class view shows, read from the school database with a teachers' login: every
// child's share right at the first try per kind, the exercises a class most often gets wrong, and when
// each computer last uploaded. The school's classes come all at once, so that choosing one costs nothing.
class ClassReport
{
public:
    struct ChildKind
    {
        QString schoolClass;
        QString childId; // empty: practised without a name
        QString child;
        QString kind;
        int exercises = 0;
        int firstTry = 0;
    };
    struct HardExercise
    {
        QString schoolClass;
        QString text;
        int posed = 0;
        int missed = 0; // not right at the first try
    };
    struct Computer
    {
        QString name;
        QString schoolClass;
        QString login;        // whose name it is
        QDateTime lastUpload; // invalid: assigned, never uploaded
        qint64 rows = 0;
        // Never in the figures: rows under its name that came from another login or broke the rules
        // before the server checked them, and rows the computer could not upload (with the last reason).
        qint64 markedRows = 0;
        qint64 refusedRows = 0;
        QString lastRefusal;
    };

    // The exercises most often missed, per class and in the whole school.
    static constexpr int HardestPerClass = 10;

    SchoolResult load(QSqlDatabase &db);

    QStringList classes() const { return classes_; }
    // Of one class, or of all when schoolClass is empty.
    QList<ChildKind> childKinds(const QString &schoolClass) const;
    QList<HardExercise> hardest(const QString &schoolClass) const;
    QList<Computer> computers(const QString &schoolClass) const;

    // The children's figures of one class (or all) as a table: a header, then one row per child and kind.
    QList<QStringList> childTable(const QString &schoolClass) const;

private:
    QStringList classes_;
    QList<ChildKind> childKinds_;
    QList<HardExercise> hardest_;
    QList<HardExercise> hardestOfSchool_;
    QList<Computer> computers_;
};
