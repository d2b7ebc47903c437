// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RunningTotals.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <tuple>

namespace {

// Seconds beyond an hour are a child that went away; they still count as an hour.
constexpr int kMaxTenths = 36'000;

// SQLite's Julian day begins at noon, QDate's at midnight; the day is the child's local one.
const char *const kLocalDay = "CAST(julianday(%1, 'localtime') + 0.5 AS INTEGER)";

// Gives SQL text, not a value: column may be a column's name or the placeholder "?". The half day
// moves the change of day from noon to midnight: local midnight on 1 January 2000 is 2451544.5 and
// becomes 2451545, and 18:00 that day is 2451545.25 and, cut to an integer, gives 2451545 too,
// which is QDate's number for it.
QString localDay(const QString &column)
{
    return QString::fromLatin1(kLocalDay).arg(column);
}

// The condition that select puts in place of $filter. The child's id or name is not written into
// the SQL but left as :who for select to bind. A value outside the enum gives "0", which matches
// no row, so an unknown filter shows nothing rather than everybody.
QString condition(const RecordFilter &filter)
{
    switch (filter.Whose) {
    case RecordFilter::Who::All:
        return QStringLiteral("1");
    case RecordFilter::Who::NoName:
        return QStringLiteral("child_id = ''");
    case RecordFilter::Who::ChildId:
        return QStringLiteral("child_id = :who");
    case RecordFilter::Who::ChildName:
        return QStringLiteral("child_name = :who");
    }
    return QStringLiteral("0");
}

// Runs one of Read's statements for the filtered children; false when it could not be prepared or
// executed. The :who placeholder exists only in the two conditions that name a child, so it is
// bound only for those. Forward-only has to be set before the query runs, and the callers then
// step through the rows once with next().
bool select(QSqlQuery &query, const RecordFilter &filter, const QString &statement,
            const QList<std::pair<QString, QVariant>> &values = {})
{
    query.setForwardOnly(true);
    if (!query.prepare(QString(statement).replace(QStringLiteral("$filter"), condition(filter))))
        return false;
    if (filter.Whose == RecordFilter::Who::ChildId || filter.Whose == RecordFilter::Who::ChildName)
        query.bindValue(QStringLiteral(":who"), filter.Value);
    for (const auto &[name, value] : values)
        query.bindValue(name, value);
    return query.exec();
}

// A null QString would be bound as NULL, which the NOT NULL columns refuse.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// Copies the error out on failure, because the query is a local of the caller and is gone once
// that returns. On success error is left as it was.
bool run(QSqlQuery &query, QSqlError &error)
{
    if (query.exec())
        return true;
    error = query.lastError();

    return false;
}

} // namespace

// The primary keys are what the upserts in Post run into: a second answer with the same key raises
// the count instead of adding a row. Post and Fill insert without naming columns, so a column
// added or moved here must be followed in both.
const QList<const char *> &RunningTotals::Tables()
{
    static const QList<const char *> tables{
        R"(CREATE TABLE kind_day (
            child_id TEXT NOT NULL,
            child_name TEXT NOT NULL,
            kind TEXT NOT NULL,
            day INTEGER NOT NULL,
            command INTEGER NOT NULL,
            title TEXT NOT NULL,
            count INTEGER NOT NULL,
            first_try INTEGER NOT NULL,
            last_ordinal INTEGER NOT NULL,
            PRIMARY KEY (child_id, child_name, kind, day)) WITHOUT ROWID)",
        R"(CREATE TABLE kind_seconds (
            child_id TEXT NOT NULL,
            child_name TEXT NOT NULL,
            kind TEXT NOT NULL,
            tenths INTEGER NOT NULL,
            count INTEGER NOT NULL,
            PRIMARY KEY (child_id, child_name, kind, tenths)) WITHOUT ROWID)",
        R"(CREATE TABLE missed (
            child_id TEXT NOT NULL,
            child_name TEXT NOT NULL,
            text TEXT NOT NULL,
            count INTEGER NOT NULL,
            PRIMARY KEY (child_id, child_name, text)) WITHOUT ROWID)",
    };
    return tables;
}

// Makes "7 + 5 = " into "7 + 5". The result is part of the key of the missed table, so Post and
// Fill both go through here; a different trimming in one of them would split an exercise over two
// rows.
QString RunningTotals::MissedText(const QString &text)
{
    QString shortened = text.trimmed();
    if (shortened.endsWith(QLatin1Char('=')))
        shortened.chop(1);
    return shortened.trimmed();
}

// Rounds before limiting: 2.34 s gives 23, a negative time 0, and 4000 s gives 36000. Fill repeats
// the same limits in SQL, so a change here has to be made there too.
int RunningTotals::Tenths(double seconds)
{
    return std::clamp(int(std::lround(seconds * 10)), 0, kMaxTenths);
}

// Adds one answer to the day's row, to the row for its duration and, unless it was right at the
// first try, to the missed exercise. It stops at the first failure and leaves what it has already
// counted, so the caller has to roll back. Nothing recognises a row posted before: a second call
// for it counts it twice.
bool RunningTotals::Post(QSqlDatabase &db, const QString &childId, const QString &childName,
                         const QString &kind, int command, const QString &title, qint64 ordinal,
                         const QString &posedAtIso, const QString &exerciseText, ExerciseOutcome outcome,
                         double seconds, QSqlError &error)
{
    if (outcome == ExerciseOutcome::Cancelled)
        return true;
    const bool right = outcome == ExerciseOutcome::FirstTry;
    // On a conflict the new command, title and ordinal replace the old ones without comparing
    // ordinals, so rows must be posted in rising order for the title to be the latest.
    QSqlQuery day(db);
    // The exercise row's ordinal tells which day's title is the latest.
    day.prepare(QStringLiteral("INSERT INTO kind_day VALUES (?, ?, ?, %1, ?, ?, 1, ?, ?) "
                               "ON CONFLICT DO UPDATE SET count = count + 1, "
                               "first_try = first_try + excluded.first_try, command = excluded.command, "
                               "title = excluded.title, last_ordinal = excluded.last_ordinal")
                    .arg(localDay(QStringLiteral("?"))));
    // The order is that of the placeholders. The time posed comes fourth, as its "?" stands inside
    // the expression for the local day; the count is the literal 1 and has no value here.
    for (const QVariant &value : {text(childId), text(childName), text(kind), QVariant(posedAtIso),
                                  QVariant(command), text(title), QVariant(right ? 1 : 0), QVariant(ordinal)})
        day.addBindValue(value);
    if (!run(day, error))
        return false;
    QSqlQuery tenths(db);
    tenths.prepare(QStringLiteral(
        "INSERT INTO kind_seconds VALUES (?, ?, ?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1"));
    for (const QVariant &value : {text(childId), text(childName), text(kind), QVariant(Tenths(seconds))})
        tenths.addBindValue(value);
    if (!run(tenths, error))
        return false;
    // Answers right only after a retry, and those whose solution was shown, go on to be counted as
    // missed.
    if (right)
        return true;
    QSqlQuery missed(db);
    missed.prepare(
        QStringLiteral("INSERT INTO missed VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1"));
    for (const QVariant &value : {text(childId), text(childName), text(MissedText(exerciseText))})
        missed.addBindValue(value);
    return run(missed, error);
}

// Expects the three tables to be empty: its inserts have no conflict clause, so an existing key
// makes them fail. It returns the first error, with the rows inserted until then still there, and
// a default QSqlError when all went well.
QSqlError RunningTotals::Fill(QSqlDatabase &db)
{
    // The rows in the order they were written, so that a kind's title is that of its latest series.
    const QString answered =
        QStringLiteral("FROM exercise e JOIN series s ON s.id = e.series_id WHERE e.outcome <> 'cancelled'");
    // Two columns in one string, so GROUP BY 1, 2, 3 below covers the id, the name and the kind or
    // text after them.
    const QString child = QStringLiteral("coalesce(s.child_id, ''), s.child_name");
    const QStringList statements{
        // The bare columns command and title come from the row of max(e.ordinal).
        QStringLiteral(
            "INSERT INTO kind_day SELECT child_id, child_name, kind, day, command, title, answers, "
            "firsts, last_ordinal FROM (SELECT %1 AS child_id, s.child_name AS child_name, s.kind AS kind, "
            "%2 AS day, "
            "s.command AS command, s.title AS title, count(*) AS answers, "
            "sum(e.outcome = 'first_try') AS firsts, max(e.ordinal) AS last_ordinal %3 GROUP BY 1, 2, 3, 4)")
            .arg(QStringLiteral("coalesce(s.child_id, '')"), localDay(QStringLiteral("e.posed_at")),
                 answered),
        QStringLiteral("INSERT INTO kind_seconds SELECT %1, s.kind, "
                       "min(max(CAST(round(e.seconds * 10) AS INTEGER), 0), %2) AS tenths, count(*) %3 "
                       "GROUP BY 1, 2, 3, tenths")
            .arg(child)
            .arg(kMaxTenths)
            .arg(answered),
    };
    for (const QString &statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(statement))
            return query.lastError();
    }
    // The exercise's text as the list shows it is trimmed in C++, as for every new row.
    QSqlQuery wrong(db);
    wrong.setForwardOnly(true);
    if (!wrong.exec(
            QStringLiteral("SELECT %1, e.text, count(*) %2 AND e.outcome <> 'first_try' GROUP BY 1, 2, 3")
                .arg(child, answered)))
        return wrong.lastError();
    // SQL groups by the raw text, so two groups can become one after trimming: "7 + 5 = " missed
    // twice and "7 + 5" missed three times add up to 5 here. Inserted singly, the second would
    // violate the primary key.
    std::map<std::tuple<QString, QString, QString>, int> counts;
    while (wrong.next()) {
        counts[{wrong.value(0).toString(), wrong.value(1).toString(),
                MissedText(wrong.value(2).toString())}] += wrong.value(3).toInt();
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO missed VALUES (?, ?, ?, ?)"));
    for (const auto &[key, count] : counts) {
        insert.addBindValue(std::get<0>(key));
        insert.addBindValue(std::get<1>(key));
        insert.addBindValue(std::get<2>(key));
        insert.addBindValue(count);
        if (!insert.exec())
            return insert.lastError();
    }
    return {};
}

// Four queries fill one Figures. If one of them fails, nothing is returned, not even what was
// already read; children without answers give empty lists instead.
std::optional<RunningTotals::Figures> RunningTotals::Read(QSqlDatabase &db, const RecordFilter &filter,
                                                          const Window &window)
{
    Figures figures;
    // Bound as Julian day numbers, as kind_day stores them. The recent span includes both its
    // ends, the earlier one stops before RecentStart: with starts at day 73 and 87, day 86 counts
    // as earlier and day 87 as recent, never as both.
    const QList<std::pair<QString, QVariant>> fortnights{
        {QStringLiteral(":recent"), window.RecentStart.toJulianDay()},
        {QStringLiteral(":earlier"), window.EarlierStart.toJulianDay()},
        {QStringLiteral(":today"), window.Today.toJulianDay()}};
    QSqlQuery kinds(db);
    // SQLite takes the bare columns title and command from the row of max(last_ordinal): the kind's latest.
    if (!select(kinds, filter,
                QStringLiteral("SELECT kind, title, command, max(last_ordinal), sum(count), sum(first_try), "
                               "sum(CASE WHEN day BETWEEN :recent AND :today THEN count ELSE 0 END), "
                               "sum(CASE WHEN day BETWEEN :recent AND :today THEN first_try ELSE 0 END), "
                               "sum(CASE WHEN day >= :earlier AND day < :recent THEN count ELSE 0 END), "
                               "sum(CASE WHEN day >= :earlier AND day < :recent THEN first_try ELSE 0 END) "
                               "FROM kind_day WHERE $filter GROUP BY kind"),
                fortnights))
        return std::nullopt;
    // Holds positions in figures.Kinds rather than pointers, since appending may move the
    // elements.
    QHash<QString, qsizetype> byKind;
    while (kinds.next()) {
        Kind kind;
        kind.ShortName = kinds.value(0).toString();
        kind.Title = kinds.value(1).toString();
        kind.Command = kinds.value(2).toInt();
        // Column 3, the highest ordinal, is not read: it is selected only to settle which row
        // gives title and command.
        kind.Count = kinds.value(4).toInt();
        kind.FirstTry = kinds.value(5).toInt();
        kind.Recent = kinds.value(6).toInt();
        kind.RecentRight = kinds.value(7).toInt();
        kind.Earlier = kinds.value(8).toInt();
        kind.EarlierRight = kinds.value(9).toInt();
        byKind.insert(kind.ShortName, figures.Kinds.size());
        figures.Kinds.append(kind);
    }
    QSqlQuery seconds(db);
    if (!select(seconds, filter,
                QStringLiteral(
                    "SELECT kind, tenths, sum(count) FROM kind_seconds WHERE $filter GROUP BY kind, tenths")))
        return std::nullopt;
    while (seconds.next()) {
        // Durations of a kind without a row in kind_day are dropped. The grouping yields each pair
        // of kind and tenths once, so insert overwrites nothing.
        if (const auto at = byKind.constFind(seconds.value(0).toString()); at != byKind.cend())
            figures.Kinds[*at].AnswersByTenths.insert(seconds.value(1).toInt(), seconds.value(2).toInt());
    }
    QSqlQuery days(db);
    if (!select(days, filter,
                QStringLiteral(
                    "SELECT day, sum(count), sum(first_try) FROM kind_day WHERE $filter AND day BETWEEN "
                    ":chart AND :today GROUP BY day ORDER BY day"),
                {{QStringLiteral(":chart"), window.ChartStart.toJulianDay()},
                 {QStringLiteral(":today"), window.Today.toJulianDay()}}))
        return std::nullopt;
    // A day without answers has no row and is missing from the list, so a chart has to go by the
    // dates, not by the positions.
    while (days.next())
        figures.Days.append(
            {QDate::fromJulianDay(days.value(0).toLongLong()), days.value(1).toInt(), days.value(2).toInt()});
    // Summed over the children the filter lets through: an exercise missed twice by one and three
    // times by another shows 5.
    QSqlQuery missed(db);
    if (!select(missed, filter,
                QStringLiteral("SELECT text, sum(count) AS times FROM missed WHERE $filter GROUP BY text "
                               "ORDER BY times DESC, text LIMIT :shown"),
                {{QStringLiteral(":shown"), window.MostMissed}}))
        return std::nullopt;
    while (missed.next())
        figures.MostMissed.append({missed.value(0).toString(), missed.value(1).toInt()});
    return figures;
}
