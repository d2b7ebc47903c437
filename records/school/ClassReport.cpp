// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassReport.h"

#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"

#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

// Loads the figures of the whole school at once and then serves them by class as lists, cell texts
// and a table. Load must succeed first; after it the getters filter in memory and do not ask the
// server again, and they take an empty class name as the whole school. ChildRows gathers a child's
// figures into one row, ChildTable sets these rows under columns for kinds and plans, and Csv
// passes that table on. Refusal words a failed query by its error code, also for ChildReport.
SchoolResult ClassReport::Refusal(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    const QString code = error.nativeErrorCode();
    // PostgreSQL's code for a missing privilege: the login works but may not read these tables.
    if (code == QLatin1String("42501"))
        return SchoolConnection::NoRights(QLatin1String(SchoolSchema::TeachersRole))
            .WithDetail(error.databaseText().trimmed());
    // PostgreSQL's codes for an unknown table and an unknown schema.
    if (code == QLatin1String("42P01") || code == QLatin1String("3F000"))
        return SchoolResult::Failure(
            QStringLiteral("Die Schul-Datenbank ist noch nicht eingerichtet (pimo "
                           "--init-school-database) oder von einer älteren Version."),
            error.databaseText().trimmed());
    return SchoolResult::Failure(QStringLiteral("Die Klassenansicht kann die Schul-Datenbank nicht lesen."),
                                 error.databaseText().trimmed());
}

namespace {

// Works for rows that have a SchoolClass member. The rows keep their order, which ChildRows
// depends on.
template <typename Row> QList<Row> OfClass(const QList<Row> &rows, const QString &schoolClass)
{
    if (schoolClass.isEmpty())
        return rows;
    QList<Row> selected;
    std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(selected),
                 [&schoolClass](const Row &row) { return row.SchoolClass == schoolClass; });
    return selected;
}

} // namespace

// Stops at the first refusal. Each list is emptied only after its own query succeeded, so after a
// failure some lists are new and others still hold the earlier load; they belong together only
// after a success.
SchoolResult ClassReport::Load(QSqlDatabase &db)
{
    // The server keeps these totals as rows arrive, so nothing here grows with the school's record.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT class, nullif(child_id, '00000000-0000-0000-0000-000000000000'), "
                                   "child_name, kind, exercises, first_try FROM pimo.child_kind_totals "
                                   "ORDER BY class, child_name, child_id, kind")))
        return Refusal(query);
    QSet<QString> classes;
    ChildKindsOfSchool.clear();
    while (query.next()) {
        ChildKindsOfSchool.append({query.value(0).toString(), query.value(1).toString(),
                                   query.value(2).toString(), query.value(3).toString(),
                                   query.value(4).toInt(), query.value(5).toInt()});
        classes.insert(ChildKindsOfSchool.last().SchoolClass);
    }

    // row_number starts again in each class, so each keeps up to HardestPerClass exercises of its
    // own; one LIMIT over the whole result would leave later classes with nothing. Equal misses
    // are ordered by text.
    if (!query.exec(QStringLiteral("SELECT class, text, posed, missed FROM (SELECT *, row_number() OVER "
                                   "(PARTITION BY class ORDER BY missed DESC, text) AS place "
                                   "FROM pimo.exercise_totals WHERE missed > 0) ranked "
                                   "WHERE place <= %1 ORDER BY class, place")
                        .arg(HardestPerClass)))
        return Refusal(query);
    HardestOfEachClass.clear();
    while (query.next())
        HardestOfEachClass.append({query.value(0).toString(), query.value(1).toString(),
                                   query.value(2).toInt(), query.value(3).toInt()});
    // The whole school's, for the view of all classes.
    if (!query.exec(
            QStringLiteral("SELECT text, sum(posed), sum(missed) FROM pimo.exercise_totals GROUP BY text "
                           "HAVING sum(missed) > 0 ORDER BY sum(missed) DESC, text LIMIT %1")
                .arg(HardestPerClass)))
        return Refusal(query);
    // These sums cannot be had from HardestOfEachClass: an exercise just below the cut in several
    // classes may lead once its misses are added up. The class stays empty, as each row spans them
    // all.
    HardestOfSchool.clear();
    while (query.next())
        HardestOfSchool.append(
            {QString(), query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()});

    // A computer without a class gets an empty one, so it appears in the view of the whole school
    // and in that of no named class.
    if (!query.exec(
            QStringLiteral("SELECT name, coalesce(class, ''), owner, to_char(last_upload AT TIME ZONE "
                           "'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"'), rows_uploaded, marked_rows, "
                           "refused_rows, last_refusal FROM pimo.computers ORDER BY class, name")))
        return Refusal(query);
    ComputersOfSchool.clear();
    while (query.next()) {
        // A computer that has not uploaded yet has NULL here, which becomes an invalid date and is
        // shown by Date as an empty text.
        ComputersOfSchool.append(
            {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
             QDateTime::fromString(query.value(3).toString(), Qt::ISODate), query.value(4).toLongLong(),
             query.value(5).toLongLong(), query.value(6).toLongLong(), query.value(7).toString()});
        // Classes are gathered from the computers as well as the children, so one where nobody has
        // practised yet can still be chosen.
        classes.insert(ComputersOfSchool.last().SchoolClass);
    }
    if (SchoolResult read = SchoolPlans::Progress(db, PlansOfSchool); !read.Ok())
        return read;
    // The set has removed the duplicates but has no order of its own, hence the sort.
    ClassNames = QStringList(classes.cbegin(), classes.cend());
    ClassNames.sort(Qt::CaseInsensitive);
    return {};
}

QList<ClassReport::ChildKind> ClassReport::ChildKinds(const QString &schoolClass) const
{
    return OfClass(ChildKindsOfSchool, schoolClass);
}

QList<SchoolPlans::PlanProgress> ClassReport::Plans(const QString &schoolClass) const
{
    // OfClass does not fit here, because the class is a member of the entry's Plan and not of the
    // entry.
    QList<SchoolPlans::PlanProgress> selected;
    std::copy_if(PlansOfSchool.cbegin(), PlansOfSchool.cend(), std::back_inserter(selected),
                 [&schoolClass](const SchoolPlans::PlanProgress &entry) {
                     return schoolClass.isEmpty() || entry.Plan.SchoolClass == schoolClass;
                 });
    return selected;
}

// played runs parallel to plan.Items, and an index beyond its end reads as 0. Done needs the full
// number for every item, Begun a single series of one item: with 2 and 3 wanted, 2 and 0 played is
// Begun, 2 and 3 is Done. Series beyond an item's number do not help another item: 5 and 0 is
// still Begun.
WorkPlan::Status ClassReport::StatusOf(const WorkPlan &plan, const QList<int> &played)
{
    bool all = true;
    bool any = false;
    for (qsizetype i = 0; i < plan.Items.size(); ++i) {
        all = all && played.value(i) >= plan.Items[i].Series;
        any = any || played.value(i) > 0;
    }
    return all ? WorkPlan::Status::Done : any ? WorkPlan::Status::Begun : WorkPlan::Status::NotYet;
}

// The limit is shown in brackets only when the item sets one. The number played is capped, so 5 of
// 3 reads "3 von 3".
QString ClassReport::ItemText(const WorkPlan::Item &item, int played, const KindTexts &texts)
{
    const QString kind = item.Limit > 0 ? QStringLiteral("%1 (%2)").arg(texts.Text(item.Kind)).arg(item.Limit)
                                        : texts.Text(item.Kind);
    return QStringLiteral("%1: %2 von %3").arg(kind).arg(std::min(played, item.Series)).arg(item.Series);
}

QList<ClassReport::HardExercise> ClassReport::Hardest(const QString &schoolClass) const
{
    // For the school its own list is used, since in HardestOfEachClass the same exercise can stand
    // once for each class.
    return schoolClass.isEmpty() ? HardestOfSchool : OfClass(HardestOfEachClass, schoolClass);
}

QList<ClassReport::Computer> ClassReport::Computers(const QString &schoolClass) const
{
    return OfClass(ComputersOfSchool, schoolClass);
}

QString ClassReport::Cell(const ChildKind &figures)
{
    // No exercises give an empty cell, which also keeps the division below from a zero.
    if (figures.Exercises <= 0)
        return QString();
    // 7 right of 9 is 77.8 and reads "78 % (9)". The lone percent sign is followed by no digit, so
    // arg leaves it alone.
    return QStringLiteral("%1 % (%2)")
        .arg(qRound(100.0 * figures.FirstTry / figures.Exercises))
        .arg(figures.Exercises);
}

bool ClassReport::IsWeak(const ChildKind &figures)
{
    // Multiplies instead of dividing, so nothing is rounded, and in 64 bits, so large counts do
    // not overflow. The result can differ from what Cell suggests: were WeakPercent 50, 199 of 400
    // would be weak at 49.75 %, although Cell shows 50 %.
    return figures.Exercises > 0 && 100 * qint64(figures.FirstTry) < WeakPercent * qint64(figures.Exercises);
}

QString ClassReport::Date(const QDateTime &when)
{
    return when.isValid() ? when.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

QList<ClassReport::ChildRow> ClassReport::ChildRows(const QString &schoolClass) const
{
    // The totals come sorted by class, name and id, so a child's kinds stand together.
    QList<ChildRow> rows;
    for (const ChildKind &figures : ChildKinds(schoolClass)) {
        // A row begins where the class or the child's id changes, so three kinds of one child make
        // one row with three entries. A child who practised in two classes gets a row in each, and
        // a class's practice without a name shares the row with the empty id.
        if (rows.isEmpty() || rows.last().SchoolClass != figures.SchoolClass ||
            rows.last().ChildId != figures.ChildId)
            rows.append({figures.SchoolClass,
                         figures.ChildId,
                         figures.ChildId.isEmpty() ? QStringLiteral("(ohne Namen)") : figures.Child,
                         {}});
        rows.last().Kinds.insert(figures.Kind, figures);
    }
    return rows;
}

QStringList ClassReport::Kinds(const QString &schoolClass, const KindTexts &texts) const
{
    // Only kinds practised in the chosen class are gathered, so the table gets no column that
    // would be empty throughout.
    QSet<QString> kinds;
    for (const ChildKind &figures : ChildKinds(schoolClass))
        kinds.insert(figures.Kind);
    return texts.Sorted(QStringList(kinds.cbegin(), kinds.cend()));
}

// Each line must have as many fields as the header: 2, then 2 for each kind, then 1 for each plan,
// which makes 10 with 3 kinds and 2 plans. Header and lines therefore walk the same two lists in
// the same order, and a missing figure adds empty fields instead of none.
QList<QStringList> ClassReport::ChildTable(const QString &schoolClass, const KindTexts &texts) const
{
    // Fixed to German, so the decimal comma does not depend on the computer's settings: 7 of 9
    // becomes "77,8".
    const QLocale german(QLocale::German, QLocale::Germany);
    const QStringList kindNames = Kinds(schoolClass, texts);
    QStringList header{QStringLiteral("Klasse"), QStringLiteral("Kind")};
    for (const QString &kind : kindNames)
        header << QStringLiteral("%1: beim ersten Mal richtig (%)").arg(texts.Text(kind))
               << QStringLiteral("%1: Aufgaben").arg(texts.Text(kind));
    const QList<SchoolPlans::PlanProgress> planned = Plans(schoolClass);
    for (const SchoolPlans::PlanProgress &entry : planned)
        header << QStringLiteral("Plan „%1“ (%2)").arg(entry.Plan.Title, entry.Plan.SchoolClass);
    QList<QStringList> table{header};
    for (const ChildRow &row : ChildRows(schoolClass)) {
        QStringList line{row.SchoolClass, row.Child};
        for (const QString &kind : kindNames) {
            const ChildKind figures = row.Kinds.value(kind);
            if (figures.Exercises > 0)
                line << german.toString(100.0 * figures.FirstTry / figures.Exercises, 'f', 1)
                     << QString::number(figures.Exercises);
            else
                line << QString() << QString();
        }
        for (const SchoolPlans::PlanProgress &entry : planned) {
            QString state;
            for (const SchoolPlans::ChildProgress &child : entry.Children) {
                // Practice without a name is no single child's, so its row gets no status. The
                // field also stays empty for a child the plan's progress does not list.
                if (!row.ChildId.isEmpty() && child.ChildId == row.ChildId)
                    state = WorkPlan::StatusName(StatusOf(entry.Plan, child.Played));
            }
            line << state;
        }
        table.append(line);
    }
    return table;
}

CsvTable ClassReport::Csv(const QString &schoolClass, const KindTexts &texts) const
{
    const QList<QStringList> rows = ChildTable(schoolClass, texts);
    // ChildTable puts the header first even when there are no children, so first() has a row to
    // return; the data begins at index 1.
    CsvTable table(rows.first());
    for (qsizetype i = 1; i < rows.size(); ++i)
        table.Append(rows[i]);
    return table;
}
