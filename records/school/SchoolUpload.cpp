// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolUpload.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariantList>

#include <utility>

namespace {

// Columns as both records name them; the server's own columns (uploaded_by, uploaded_at) it fills itself.
const QStringList SeriesColumns{"id",          "child_id",  "child_name", "command",  "kind",
                                "title",       "\"limit\"", "started_at", "ended_at", "count",
                                "right_count", "rewarded",  "reward"};
const QStringList ExerciseColumns{"id",      "series_id", "seq",     "posed_at", "text",
                                  "answers", "solution",  "outcome", "retries",  "seconds"};

// Rows of a server's refusal are no reason to bother a child; the text goes to the log and the teacher.
SchoolResult Refused(const QSqlError &error)
{
    return SchoolResult::Failure(QStringLiteral("Die Schul-Datenbank hat die Ergebnisse nicht angenommen: %1")
                                     .arg(error.databaseText().trimmed()));
}

SchoolResult LocalFailure(const QSqlError &error)
{
    return SchoolResult::Failure(
        QStringLiteral("Der Lernstand auf diesem Rechner ist nicht lesbar: %1").arg(error.text().trimmed()));
}

// INSERT of rows × columns placeholders that keeps the rows the server has already.
QString MultiRowInsert(const QString &table, const QStringList &columns, qsizetype rows)
{
    QString row = QStringLiteral("(") +
                  QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    return QStringLiteral("INSERT INTO pimo.%1 (%2) VALUES %3 ON CONFLICT DO NOTHING")
        .arg(table, columns.join(QLatin1Char(',')), QStringList(rows, row).join(QLatin1Char(',')));
}

// Bounded statements: a batch is cut into inserts of at most this many rows.
constexpr qsizetype RowsPerStatement = 200;

SchoolResult InsertRows(QSqlDatabase &db, const QString &table, const QStringList &columns,
                        const QList<QVariantList> &rows)
{
    for (qsizetype first = 0; first < rows.size(); first += RowsPerStatement) {
        const qsizetype count = std::min(RowsPerStatement, rows.size() - first);
        QSqlQuery insert(db);
        if (!insert.prepare(MultiRowInsert(table, columns, count)))
            return Refused(insert.lastError());
        for (qsizetype i = first; i < first + count; ++i) {
            for (const QVariant &value : rows[i])
                insert.addBindValue(value);
        }
        if (!insert.exec())
            return Refused(insert.lastError());
    }
    return {};
}

// The record's ids are UUIDs made on this machine, but a child's id stands in pimo.ini, where a hand may
// have changed it. Such an id becomes a UUID derived from it, the same every time, instead of a row the
// server refuses and that would hold up every row after it.
QVariant ServerId(const QVariant &id)
{
    if (id.isNull())
        return id;
    const QString text = id.toString();
    if (!QUuid::fromString(text).isNull())
        return text;
    static const QUuid Namespace = QUuid::fromString(QStringLiteral("6f1d2a4e-3b7c-4f0e-9a51-7c2d8e9b0a13"));
    return QUuid::createUuidV5(Namespace, text).toString(QUuid::WithoutBraces);
}

QVariantList Values(const QSqlQuery &query, qsizetype count)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values << query.value(i);
    return values;
}

} // namespace

struct SchoolUpload::Batch
{
    QStringList seriesIds;
    QStringList exerciseIds;
    QList<QVariantList> children; // id, name, class
    QList<QVariantList> series;
    QList<QVariantList> exercises;
};

SchoolUpload::SchoolUpload(QSqlDatabase local, QSqlDatabase school, QString computer, QString schoolClass)
    : local_(std::move(local)), school_(std::move(school)), computer_(std::move(computer)),
      class_(std::move(schoolClass))
{
}

SchoolResult SchoolUpload::readBatch(Batch &batch)
{
    QSqlQuery series(local_);
    series.setForwardOnly(true);
    if (!series.exec(
            QStringLiteral("SELECT %1, ordinal FROM series WHERE uploaded_at IS NULL AND state <> 'open' "
                           "ORDER BY ordinal LIMIT %2")
                .arg(SeriesColumns.join(QLatin1Char(',')))
                .arg(SeriesPerBatch)))
        return LocalFailure(series.lastError());
    qint64 lastOrdinal = 0;
    QSet<QString> children;
    while (series.next()) {
        QVariantList row = Values(series, SeriesColumns.size());
        row[11] = row[11].toInt() != 0; // rewarded: 0/1 here, a truth value there
        row[0] = ServerId(row[0]);
        row[1] = ServerId(row[1]);
        const QString childId = row[1].toString();
        if (!childId.isEmpty() && !children.contains(childId)) {
            children.insert(childId);
            batch.children << QVariantList{childId, row[2], class_};
        }
        // The series' class and computer: where the child practised it.
        row.insert(3, class_);
        row.insert(4, computer_);
        batch.seriesIds << series.value(0).toString();
        batch.series << row;
        lastOrdinal = series.value(SeriesColumns.size()).toLongLong();
    }
    // The exercises of these series, and any written later for a series already confirmed. A series still
    // open (being played, here or on a second Pimo) goes up once it has ended.
    QSqlQuery exercises(local_);
    exercises.setForwardOnly(true);
    QStringList qualified;
    for (const QString &column : ExerciseColumns)
        qualified << QStringLiteral("e.") + column;
    exercises.prepare(
        QStringLiteral("SELECT %1 FROM exercise e JOIN series s ON s.id = e.series_id "
                       "WHERE e.uploaded_at IS NULL "
                       "AND (s.uploaded_at IS NOT NULL OR (s.ordinal <= ? AND s.state <> 'open')) "
                       "ORDER BY e.ordinal")
            .arg(qualified.join(QLatin1Char(','))));
    exercises.addBindValue(lastOrdinal);
    if (!exercises.exec())
        return LocalFailure(exercises.lastError());
    while (exercises.next()) {
        QVariantList row = Values(exercises, ExerciseColumns.size());
        row[6] = row[6].toString(); // the solution as shown: a number here, text there
        batch.exerciseIds << row[0].toString();
        row[0] = ServerId(row[0]);
        row[1] = ServerId(row[1]);
        batch.exercises << row;
    }
    return {};
}

SchoolResult SchoolUpload::send(const Batch &batch)
{
    if (!school_.transaction())
        return Refused(school_.lastError());
    QStringList seriesColumns = SeriesColumns;
    seriesColumns.insert(3, QStringLiteral("class"));
    seriesColumns.insert(4, QStringLiteral("computer"));
    SchoolResult result =
        InsertRows(school_, QStringLiteral("children"), {"id", "name", "class"}, batch.children);
    if (result.ok())
        result = InsertRows(school_, QStringLiteral("series"), seriesColumns, batch.series);
    if (result.ok())
        result = InsertRows(school_, QStringLiteral("exercise"), ExerciseColumns, batch.exercises);
    if (result.ok()) {
        QSqlQuery mark(school_);
        mark.prepare(QStringLiteral("SELECT pimo.mark_upload(?, ?, ?)"));
        mark.addBindValue(computer_);
        mark.addBindValue(class_);
        mark.addBindValue(qint64(batch.series.size() + batch.exercises.size()));
        if (!mark.exec())
            result = Refused(mark.lastError());
    }
    if (!result.ok()) {
        school_.rollback();
        return result;
    }
    if (!school_.commit())
        return Refused(school_.lastError());
    return {};
}

SchoolResult SchoolUpload::confirm(const Batch &batch)
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    if (!local_.transaction())
        return LocalFailure(local_.lastError());
    for (const auto &[table, ids] : {std::pair{QStringLiteral("series"), &batch.seriesIds},
                                     std::pair{QStringLiteral("exercise"), &batch.exerciseIds}}) {
        QSqlQuery mark(local_);
        mark.prepare(QStringLiteral("UPDATE %1 SET uploaded_at = ? WHERE id = ?").arg(table));
        for (const QString &id : *ids) {
            mark.addBindValue(now);
            mark.addBindValue(id);
            if (!mark.exec()) {
                const QSqlError error = mark.lastError();
                local_.rollback();
                return LocalFailure(error);
            }
        }
    }
    if (!local_.commit())
        return LocalFailure(local_.lastError());
    return {};
}

SchoolResult SchoolUpload::run(int &sent)
{
    sent = 0;
    for (;;) {
        Batch batch;
        if (SchoolResult read = readBatch(batch); !read.ok())
            return read;
        if (batch.series.isEmpty() && batch.exercises.isEmpty())
            return {};
        if (SchoolResult done = send(batch); !done.ok())
            return done;
        // Should this fail, the batch goes again next time and the server keeps it once.
        if (SchoolResult done = confirm(batch); !done.ok())
            return done;
        sent += int(batch.series.size() + batch.exercises.size());
    }
}
