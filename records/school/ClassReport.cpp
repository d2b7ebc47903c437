// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassReport.h"

#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

SchoolResult Failed(const QSqlQuery &query)
{
    return SchoolResult::Failure(QStringLiteral("Die Klassenansicht kann die Schul-Datenbank nicht lesen: %1")
                                     .arg(query.lastError().databaseText().trimmed()));
}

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
        return Failed(query);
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
        return Failed(query);
    hardest_.clear();
    while (query.next())
        hardest_.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                         query.value(3).toInt()});
    // The whole school's, for the view of all classes.
    if (!query.exec(
            QStringLiteral("SELECT text, sum(posed), sum(missed) FROM pimo.exercise_totals GROUP BY text "
                           "HAVING sum(missed) > 0 ORDER BY sum(missed) DESC, text LIMIT %1")
                .arg(HardestPerClass)))
        return Failed(query);
    hardestOfSchool_.clear();
    while (query.next())
        hardestOfSchool_.append(
            {QString(), query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()});

    if (!query.exec(
            QStringLiteral("SELECT name, coalesce(class, ''), owner, to_char(last_upload AT TIME ZONE "
                           "'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"'), rows_uploaded, marked_rows, "
                           "refused_rows, last_refusal FROM pimo.computers ORDER BY class, name")))
        return Failed(query);
    computers_.clear();
    while (query.next()) {
        computers_.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                           QDateTime::fromString(query.value(3).toString(), Qt::ISODate),
                           query.value(4).toLongLong(), query.value(5).toLongLong(),
                           query.value(6).toLongLong(), query.value(7).toString()});
        classes.insert(computers_.last().schoolClass);
    }
    classes_ = QStringList(classes.cbegin(), classes.cend());
    classes_.sort(Qt::CaseInsensitive);
    return {};
}

QList<ClassReport::ChildKind> ClassReport::childKinds(const QString &schoolClass) const
{
    return OfClass(childKinds_, schoolClass);
}

QList<ClassReport::HardExercise> ClassReport::hardest(const QString &schoolClass) const
{
    return schoolClass.isEmpty() ? hardestOfSchool_ : OfClass(hardest_, schoolClass);
}

QList<ClassReport::Computer> ClassReport::computers(const QString &schoolClass) const
{
    return OfClass(computers_, schoolClass);
}

QList<QStringList> ClassReport::childTable(const QString &schoolClass) const
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QList<QStringList> table{{QStringLiteral("Klasse"), QStringLiteral("Kind"), QStringLiteral("Kind-ID"),
                              QStringLiteral("Art"), QStringLiteral("Aufgaben"),
                              QStringLiteral("Beim ersten Mal richtig"), QStringLiteral("Anteil (%)")}};
    for (const ChildKind &row : childKinds(schoolClass))
        table.append({row.schoolClass, row.child, row.childId, row.kind, QString::number(row.exercises),
                      QString::number(row.firstTry),
                      german.toString(row.exercises ? 100.0 * row.firstTry / row.exercises : 0.0, 'f', 1)});
    return table;
}
