// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassReport.h"

#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"

#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

SchoolResult ClassReport::Refusal(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    const QString code = error.nativeErrorCode();
    if (code == QLatin1String("42501"))
        return SchoolConnection::NoRights(QLatin1String(SchoolSchema::TeachersRole))
            .withDetail(error.databaseText().trimmed());
    if (code == QLatin1String("42P01") || code == QLatin1String("3F000"))
        return SchoolResult::Failure(
            QStringLiteral("Die Schul-Datenbank ist noch nicht eingerichtet (pimo "
                           "--init-school-database) oder von einer älteren Version."),
            error.databaseText().trimmed());
    return SchoolResult::Failure(QStringLiteral("Die Klassenansicht kann die Schul-Datenbank nicht lesen."),
                                 error.databaseText().trimmed());
}

namespace {

template <typename Row> QList<Row> OfClass(const QList<Row> &rows, const QString &schoolClass)
{
    if (schoolClass.isEmpty())
        return rows;
    QList<Row> selected;
    std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(selected),
                 [&schoolClass](const Row &row) { return row.schoolClass == schoolClass; });
    return selected;
}

} // namespace

SchoolResult ClassReport::load(QSqlDatabase &db)
{
    // The server keeps these totals as rows arrive, so nothing here grows with the school's record.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT class, nullif(child_id, '00000000-0000-0000-0000-000000000000'), "
                                   "child_name, kind, exercises, first_try FROM pimo.child_kind_totals "
                                   "ORDER BY class, child_name, child_id, kind")))
        return Refusal(query);
    QSet<QString> classes;
    childKinds_.clear();
    while (query.next()) {
        childKinds_.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                            query.value(3).toString(), query.value(4).toInt(), query.value(5).toInt()});
        classes.insert(childKinds_.last().schoolClass);
    }

    if (!query.exec(QStringLiteral("SELECT class, text, posed, missed FROM (SELECT *, row_number() OVER "
                                   "(PARTITION BY class ORDER BY missed DESC, text) AS place "
                                   "FROM pimo.exercise_totals WHERE missed > 0) ranked "
                                   "WHERE place <= %1 ORDER BY class, place")
                        .arg(HardestPerClass)))
        return Refusal(query);
    hardest_.clear();
    while (query.next())
        hardest_.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                         query.value(3).toInt()});
    // The whole school's, for the view of all classes.
    if (!query.exec(
            QStringLiteral("SELECT text, sum(posed), sum(missed) FROM pimo.exercise_totals GROUP BY text "
                           "HAVING sum(missed) > 0 ORDER BY sum(missed) DESC, text LIMIT %1")
                .arg(HardestPerClass)))
        return Refusal(query);
    hardestOfSchool_.clear();
    while (query.next())
        hardestOfSchool_.append(
            {QString(), query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()});

    if (!query.exec(
            QStringLiteral("SELECT name, coalesce(class, ''), owner, to_char(last_upload AT TIME ZONE "
                           "'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"'), rows_uploaded, marked_rows, "
                           "refused_rows, last_refusal FROM pimo.computers ORDER BY class, name")))
        return Refusal(query);
    computers_.clear();
    while (query.next()) {
        computers_.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                           QDateTime::fromString(query.value(3).toString(), Qt::ISODate),
                           query.value(4).toLongLong(), query.value(5).toLongLong(),
                           query.value(6).toLongLong(), query.value(7).toString()});
        classes.insert(computers_.last().schoolClass);
    }
    if (SchoolResult read = SchoolPlans::Progress(db, plans_); !read.ok())
        return read;
    classes_ = QStringList(classes.cbegin(), classes.cend());
    classes_.sort(Qt::CaseInsensitive);
    return {};
}

QList<ClassReport::ChildKind> ClassReport::childKinds(const QString &schoolClass) const
{
    return OfClass(childKinds_, schoolClass);
}

QList<SchoolPlans::PlanProgress> ClassReport::plans(const QString &schoolClass) const
{
    QList<SchoolPlans::PlanProgress> selected;
    std::copy_if(plans_.cbegin(), plans_.cend(), std::back_inserter(selected),
                 [&schoolClass](const SchoolPlans::PlanProgress &entry) {
                     return schoolClass.isEmpty() || entry.plan.schoolClass == schoolClass;
                 });
    return selected;
}

WorkPlan::Status ClassReport::StatusOf(const WorkPlan &plan, const QList<int> &played)
{
    bool all = true;
    bool any = false;
    for (qsizetype i = 0; i < plan.items.size(); ++i) {
        all = all && played.value(i) >= plan.items[i].series;
        any = any || played.value(i) > 0;
    }
    return all ? WorkPlan::Status::Done : any ? WorkPlan::Status::Begun : WorkPlan::Status::NotYet;
}

QString ClassReport::ItemText(const WorkPlan::Item &item, int played, const KindTexts &texts)
{
    const QString kind = item.limit > 0 ? QStringLiteral("%1 (%2)").arg(texts.text(item.kind)).arg(item.limit)
                                        : texts.text(item.kind);
    return QStringLiteral("%1: %2 von %3").arg(kind).arg(std::min(played, item.series)).arg(item.series);
}

QList<ClassReport::HardExercise> ClassReport::hardest(const QString &schoolClass) const
{
    return schoolClass.isEmpty() ? hardestOfSchool_ : OfClass(hardest_, schoolClass);
}

QList<ClassReport::Computer> ClassReport::computers(const QString &schoolClass) const
{
    return OfClass(computers_, schoolClass);
}

QString ClassReport::Cell(const ChildKind &figures)
{
    if (figures.exercises <= 0)
        return QString();
    return QStringLiteral("%1 % (%2)")
        .arg(qRound(100.0 * figures.firstTry / figures.exercises))
        .arg(figures.exercises);
}

bool ClassReport::IsWeak(const ChildKind &figures)
{
    return figures.exercises > 0 && 100 * qint64(figures.firstTry) < WeakPercent * qint64(figures.exercises);
}

QString ClassReport::Date(const QDateTime &when)
{
    return when.isValid() ? when.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

QList<ClassReport::ChildRow> ClassReport::childRows(const QString &schoolClass) const
{
    // The totals come sorted by class, name and id, so a child's kinds stand together.
    QList<ChildRow> rows;
    for (const ChildKind &figures : childKinds(schoolClass)) {
        if (rows.isEmpty() || rows.last().schoolClass != figures.schoolClass ||
            rows.last().childId != figures.childId)
            rows.append({figures.schoolClass,
                         figures.childId,
                         figures.childId.isEmpty() ? QStringLiteral("(ohne Namen)") : figures.child,
                         {}});
        rows.last().kinds.insert(figures.kind, figures);
    }
    return rows;
}

QStringList ClassReport::kinds(const QString &schoolClass, const KindTexts &texts) const
{
    QSet<QString> kinds;
    for (const ChildKind &figures : childKinds(schoolClass))
        kinds.insert(figures.kind);
    return texts.sorted(QStringList(kinds.cbegin(), kinds.cend()));
}

QList<QStringList> ClassReport::childTable(const QString &schoolClass, const KindTexts &texts) const
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QStringList kindNames = kinds(schoolClass, texts);
    QStringList header{QStringLiteral("Klasse"), QStringLiteral("Kind")};
    for (const QString &kind : kindNames)
        header << QStringLiteral("%1: beim ersten Mal richtig (%)").arg(texts.text(kind))
               << QStringLiteral("%1: Aufgaben").arg(texts.text(kind));
    const QList<SchoolPlans::PlanProgress> planned = plans(schoolClass);
    for (const SchoolPlans::PlanProgress &entry : planned)
        header << QStringLiteral("Plan „%1“ (%2)").arg(entry.plan.title, entry.plan.schoolClass);
    QList<QStringList> table{header};
    for (const ChildRow &row : childRows(schoolClass)) {
        QStringList line{row.schoolClass, row.child};
        for (const QString &kind : kindNames) {
            const ChildKind figures = row.kinds.value(kind);
            if (figures.exercises > 0)
                line << german.toString(100.0 * figures.firstTry / figures.exercises, 'f', 1)
                     << QString::number(figures.exercises);
            else
                line << QString() << QString();
        }
        for (const SchoolPlans::PlanProgress &entry : planned) {
            QString state;
            for (const SchoolPlans::ChildProgress &child : entry.children) {
                if (!row.childId.isEmpty() && child.childId == row.childId)
                    state = WorkPlan::StatusName(StatusOf(entry.plan, child.played));
            }
            line << state;
        }
        table.append(line);
    }
    return table;
}

CsvTable ClassReport::csv(const QString &schoolClass, const KindTexts &texts) const
{
    const QList<QStringList> rows = childTable(schoolClass, texts);
    CsvTable table(rows.first());
    for (qsizetype i = 1; i < rows.size(); ++i)
        table.Append(rows[i]);
    return table;
}
