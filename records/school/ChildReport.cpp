// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ChildReport.h"

#include "records/school/ClassReport.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Reads a child's series and exercises from the school database with two queries and puts them
// together in memory. The first fills Played and notes each series' index by its id; the second
// uses that index to append each exercise to its series, and tallies on the way how often each
// exercise text was posed and missed. The tallies are then sorted and cut to the most missed. Both
// queries must use the same condition, or exercises would find no series.
QDateTime utc(const QVariant &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODate);
}

// Text that is no JSON array gives an empty list. An entry that is not a string becomes an empty
// answer, so the others keep their positions.
QStringList answersOf(const QString &json)
{
    QStringList answers;
    for (const QJsonValue &answer : QJsonDocument::fromJson(json.toUtf8()).array())
        answers.append(answer.toString());
    return answers;
}

// Dates as ISO text in UTC, so that no session's time zone can move them.
const char *const kIsoUtc = "'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"'";

} // namespace

// Both lists are emptied first, so nothing of an earlier child remains after a refusal. If only
// the second query is refused, the series are there without their exercises. A childId that is no
// uuid text fails the server's cast and comes back as a refusal too.
SchoolResult ChildReport::Load(QSqlDatabase &db, const QString &schoolClass, const QString &childId)
{
    Played.clear();
    MostMissedRows.clear();
    // With a child given, the class plays no part: series the child played in another class are
    // read as well.
    const QString whose = childId.isEmpty() ? QStringLiteral("s.child_id IS NULL AND s.class = :class")
                                            : QStringLiteral("s.child_id = CAST(:child AS uuid)");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT s.id, s.child_name, s.command, s.kind, s.title, s.\"limit\", "
                       "to_char(s.started_at AT TIME ZONE 'UTC', %1), "
                       "to_char(s.ended_at AT TIME ZONE 'UTC', %1), s.count, s.right_count, s.rewarded, "
                       "s.reward FROM pimo.series s WHERE %2 ORDER BY s.started_at DESC, s.id")
            .arg(QLatin1String(kIsoUtc), whose));
    // Only one of the two names stands in the query; the other value goes unused.
    query.bindValue(QStringLiteral(":class"), schoolClass);
    query.bindValue(QStringLiteral(":child"), childId);
    if (!query.exec())
        return ClassReport::Refusal(query);
    QHash<QString, qsizetype> place;
    while (query.next()) {
        SeriesRecord series;
        series.Id = query.value(0).toString();
        series.ChildId = childId;
        series.ChildName = query.value(1).toString();
        series.Command = query.value(2).toInt();
        series.Kind = query.value(3).toString();
        series.Title = query.value(4).toString();
        series.Limit = query.value(5).toInt();
        series.StartedAt = utc(query.value(6));
        // NULL for a series without an end becomes an invalid date, which Result shows as
        // "(abgebrochen)".
        series.EndedAt = utc(query.value(7));
        series.Count = query.value(8).toInt();
        series.RightCount = query.value(9).toInt();
        series.Rewarded = query.value(10).toBool();
        series.Reward = query.value(11).toString();
        // Taken before the append, the size is the index this series is about to get.
        place.insert(series.Id, Played.size());
        Played.append(series);
    }

    query.prepare(QStringLiteral("SELECT e.series_id, e.seq, e.text, e.answers::text, e.solution, e.outcome, "
                                 "e.retries, e.seconds FROM pimo.exercise e JOIN pimo.series s ON s.id = "
                                 "e.series_id WHERE %1 ORDER BY e.series_id, e.seq")
                      .arg(whose));
    query.bindValue(QStringLiteral(":class"), schoolClass);
    query.bindValue(QStringLiteral(":child"), childId);
    if (!query.exec())
        return ClassReport::Refusal(query);
    QHash<QString, Missed> byText;
    while (query.next()) {
        const auto series = place.constFind(query.value(0).toString());
        // An exercise whose series the first query did not return, such as one that arrived
        // between the two queries, is left out.
        if (series == place.cend())
            continue;
        ExerciseRecord exercise;
        exercise.Seq = query.value(1).toInt();
        exercise.Text = query.value(2).toString();
        exercise.Answers = answersOf(query.value(3).toString());
        exercise.Solution = query.value(4).toString();
        // An outcome name that is not known is read as Cancelled, and so counts as a miss below.
        exercise.Outcome =
            outcome::fromStoredName(query.value(5).toString()).value_or(ExerciseOutcome::Cancelled);
        exercise.Retries = query.value(6).toInt();
        exercise.Seconds = query.value(7).toDouble();
        // The first sight of a text creates an entry with zeros; later ones add to it across
        // series. Posed 4 times and right at the first try once, it ends with Posed 4 and Misses
        // 3.
        Missed &figures = byText[exercise.Text];
        figures.Text = exercise.Text;
        ++figures.Posed;
        if (exercise.Outcome != ExerciseOutcome::FirstTry)
            ++figures.Misses;
        Played[*series].Exercises.append(exercise);
    }
    for (const Missed &figures : std::as_const(byText)) {
        if (figures.Misses > 0)
            MostMissedRows.append(figures);
    }
    // The hash yields its entries in no fixed order. Equal misses are therefore ordered by text,
    // which is unique here, so the same record gives the same list and the same cut.
    std::sort(MostMissedRows.begin(), MostMissedRows.end(), [](const Missed &a, const Missed &b) {
        return a.Misses != b.Misses ? a.Misses > b.Misses : a.Text < b.Text;
    });
    if (MostMissedRows.size() > MostMissed)
        MostMissedRows.resize(MostMissed);
    return {};
}

QString ChildReport::Result(const SeriesRecord &series)
{
    const QString result = QStringLiteral("%1 von %2 richtig").arg(series.RightCount).arg(series.Count);
    return series.EndedAt.isValid() ? result : result + QStringLiteral(" (abgebrochen)");
}

QString ChildReport::Typed(const ExerciseRecord &exercise)
{
    return exercise.Answers.join(QStringLiteral(", "));
}
