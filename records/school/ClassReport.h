// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/CsvTable.h"
#include "records/school/KindTexts.h"
#include "records/school/SchoolPlans.h"
#include "records/school/SchoolResult.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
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
        QString SchoolClass;
        QString ChildId; // empty: practised without a name
        QString Child;
        QString Kind;
        int Exercises = 0;
        int FirstTry = 0;
    };
    struct HardExercise
    {
        QString SchoolClass;
        QString Text;
        int Posed = 0;
        int Missed = 0; // not right at the first try
    };
    struct Computer
    {
        QString Name;
        QString SchoolClass;
        QString Login;        // whose name it is
        QDateTime LastUpload; // invalid: assigned, never uploaded
        qint64 Rows = 0;
        // Never in the figures: rows under its name that came from another login or broke the rules
        // before the server checked them, and rows the computer could not upload (with the last reason).
        qint64 MarkedRows = 0;
        qint64 RefusedRows = 0;
        QString LastRefusal;
    };

    // One line of the overview: a child (or the practice without a name of one class) and its figures
    // per kind.
    struct ChildRow
    {
        QString SchoolClass;
        QString ChildId;
        QString Child; // "(ohne Namen)" for practice without a name
        QHash<QString, ChildKind> Kinds;
    };

    // The exercises most often missed, per class and in the whole school.
    static constexpr int HardestPerClass = 10;
    // A share at the first try below this is marked for the teacher.
    static constexpr int WeakPercent = 50;

    // "60 % (5)": the share at the first try and the number of exercises it comes from.
    static QString Cell(const ChildKind &figures);
    static bool IsWeak(const ChildKind &figures);
    // A point in time as a teacher reads it: "02.01.2027 21:54".
    static QString Date(const QDateTime &when);

    SchoolResult Load(QSqlDatabase &db);

    QStringList Classes() const { return ClassNames; }
    // Of one class, or of all when schoolClass is empty.
    QList<ChildKind> ChildKinds(const QString &schoolClass) const;
    QList<HardExercise> Hardest(const QString &schoolClass) const;
    QList<Computer> Computers(const QString &schoolClass) const;
    // The work plans of one class (or all) with each child's series done per item.
    QList<SchoolPlans::PlanProgress> Plans(const QString &schoolClass) const;
    // A child's state with a plan: every item done, some series played, or none.
    static WorkPlan::Status StatusOf(const WorkPlan &plan, const QList<int> &played);
    // An item as a teacher reads it: "Mal › Einmaleins mit ?... (7): 1 von 2".
    static QString ItemText(const WorkPlan::Item &item, int played, const KindTexts &texts);

    // One line per child, sorted by class and name, and the kinds practised in menu order.
    QList<ChildRow> ChildRows(const QString &schoolClass) const;
    QStringList Kinds(const QString &schoolClass, const KindTexts &texts) const;

    // The overview as a table, as the view shows it: a header (class, child, each kind by its menu text,
    // then its number of exercises, then each plan), then one line per child; shares with a decimal comma,
    // a plan as "erledigt", "begonnen" or "noch nicht" for the children of its class.
    QList<QStringList> ChildTable(const QString &schoolClass, const KindTexts &texts) const;
    CsvTable Csv(const QString &schoolClass, const KindTexts &texts) const;

    // The sentence for a statement the server refused: no rights, no schema, or another cause.
    static SchoolResult Refusal(const QSqlQuery &query);

private:
    QStringList ClassNames;
    QList<ChildKind> ChildKindsOfSchool;
    QList<HardExercise> HardestOfEachClass;
    QList<HardExercise> HardestOfSchool;
    QList<Computer> ComputersOfSchool;
    QList<SchoolPlans::PlanProgress> PlansOfSchool;
};
