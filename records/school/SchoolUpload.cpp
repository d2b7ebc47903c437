// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolUpload.h"

#include "records/school/SchoolRowCheck.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

namespace {

// Columns as both records name them; the server's own columns (uploaded_by, uploaded_at) it fills itself.
const QStringList SeriesColumns{"id",          "child_id",  "child_name", "command",  "kind",
                                "title",       "\"limit\"", "started_at", "ended_at", "count",
                                "right_count", "rewarded",  "reward"};
const QStringList ExerciseColumns{"id",      "series_id", "seq",     "posed_at", "text",
                                  "answers", "solution",  "outcome", "retries",  "seconds"};

// The rows of a server's refusal are no reason to bother a child; the text goes to the log and the teacher.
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

// Bounded statements: a batch is cut into inserts of at most this many rows (the server takes 500).
constexpr qsizetype RowsPerStatement = 200;

bool InsertRows(QSqlDatabase &db, const QString &table, const QStringList &columns,
                const QList<QVariantList> &rows, QSqlError &error)
{
    for (qsizetype first = 0; first < rows.size(); first += RowsPerStatement) {
        const qsizetype count = std::min(RowsPerStatement, rows.size() - first);
        QSqlQuery insert(db);
        bool done = insert.prepare(MultiRowInsert(table, columns, count));
        for (qsizetype i = first; done && i < first + count; ++i) {
            for (const QVariant &value : rows[i])
                insert.addBindValue(value);
        }
        if (!done || !insert.exec()) {
            error = insert.lastError();
            return false;
        }
    }
    return true;
}

QVariantList Values(const QSqlQuery &query, qsizetype count)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values << query.value(i);
    return values;
}

} // namespace

SchoolUpload::SchoolUpload(QSqlDatabase local, QSqlDatabase school, QString computer, QString schoolClass)
    : local_(std::move(local)), school_(std::move(school)), computer_(std::move(computer)),
      class_(std::move(schoolClass))
{
}

SchoolResult SchoolUpload::readBatch(Batch &batch)
{
    QSqlQuery series(local_);
    series.setForwardOnly(true);
    if (!series.exec(QStringLiteral("SELECT %1, ordinal FROM series WHERE uploaded_at IS NULL AND "
                                    "not_uploadable IS NULL AND state <> 'open' ORDER BY ordinal LIMIT %2")
                         .arg(SeriesColumns.join(QLatin1Char(',')))
                         .arg(SeriesPerBatch)))
        return LocalFailure(series.lastError());
    qint64 lastOrdinal = 0;
    while (series.next()) {
        Row row{series.value(0).toString(), Values(series, SeriesColumns.size())};
        lastOrdinal = series.value(SeriesColumns.size()).toLongLong();
        if (const QString reason = SchoolRowCheck::Series(row.values); !reason.isEmpty()) {
            if (SchoolResult done = setAside({{row}, {}}, reason); !done.ok())
                return done;
            continue;
        }
        // The series' class and computer: where the child practised it.
        row.values.insert(3, class_);
        row.values.insert(4, computer_);
        batch.series << row;
    }
    // The exercises of these series, and any written later for a series already confirmed. A series still
    // open (being played, here or on a second Pimo) goes up once it has ended.
    QSqlQuery exercises(local_);
    exercises.setForwardOnly(true);
    QStringList qualified;
    for (const QString &column : ExerciseColumns)
        qualified << QStringLiteral("e.") + column;
    exercises.prepare(QStringLiteral("SELECT %1 FROM exercise e JOIN series s ON s.id = e.series_id "
                                     "WHERE e.uploaded_at IS NULL AND e.not_uploadable IS NULL AND "
                                     "(s.uploaded_at IS NOT NULL OR (s.ordinal <= ? AND s.state <> 'open')) "
                                     "ORDER BY e.ordinal")
                          .arg(qualified.join(QLatin1Char(','))));
    exercises.addBindValue(lastOrdinal);
    if (!exercises.exec())
        return LocalFailure(exercises.lastError());
    while (exercises.next()) {
        Row row{exercises.value(0).toString(), Values(exercises, ExerciseColumns.size())};
        if (const QString reason = SchoolRowCheck::Exercise(row.values); !reason.isEmpty()) {
            if (SchoolResult done = setAside({{}, {row}}, reason); !done.ok())
                return done;
            continue;
        }
        batch.exercises << row;
    }
    return {};
}

SchoolUpload::Refusal SchoolUpload::refusalOf(const QSqlError &error) const
{
    const QString code = error.nativeErrorCode();
    // Bad values (22...), broken rules of the tables (23...), and the server's own rules about a row.
    // Everything else (the connection, rights, a computer name of another login, a pause) keeps the rows
    // waiting.
    const bool ofARow = code.startsWith(QLatin1String("22")) || code.startsWith(QLatin1String("23")) ||
                        code == QLatin1String("PM001") || code == QLatin1String("PM003") ||
                        code == QLatin1String("PM004");
    // The server's own rules speak German; a refusal of PostgreSQL itself may not.
    const QString reason = code.startsWith(QLatin1String("PM"))
                               ? QStringLiteral("Vom Schul-Server abgelehnt: %1")
                                     .arg(SchoolResult::ServerSentence(error.databaseText()))
                               : QStringLiteral("Vom Schul-Server als unplausibel abgelehnt.");
    return {ofARow, reason};
}

SchoolResult SchoolUpload::send(const Batch &batch, Refusal &refusal)
{
    if (!school_.transaction())
        return Refused(school_.lastError());
    QStringList seriesColumns = SeriesColumns;
    seriesColumns.insert(3, QStringLiteral("class"));
    seriesColumns.insert(4, QStringLiteral("computer"));
    QList<QVariantList> children;
    QList<QVariantList> series;
    QSet<QString> named;
    for (const Row &row : batch.series) {
        const QString childId = row.values[1].toString();
        if (!childId.isEmpty() && !named.contains(childId)) {
            named.insert(childId);
            children << QVariantList{childId, row.values[2], class_, computer_};
        }
        series << row.values;
    }
    QList<QVariantList> exercises;
    for (const Row &row : batch.exercises)
        exercises << row.values;

    // The computer's name first: the server gives it to this login at its first upload and refuses every
    // row under a name of another login's.
    QSqlError error;
    QSqlQuery mark(school_);
    mark.prepare(QStringLiteral("SELECT pimo.mark_upload(?, ?)"));
    mark.addBindValue(computer_);
    mark.addBindValue(class_);
    bool done = mark.exec();
    if (!done)
        error = mark.lastError();
    done = done &&
           InsertRows(school_, QStringLiteral("children"), {"id", "name", "class", "computer"}, children,
                      error) &&
           InsertRows(school_, QStringLiteral("series"), seriesColumns, series, error) &&
           InsertRows(school_, QStringLiteral("exercise"), ExerciseColumns, exercises, error);
    if (done && school_.commit())
        return {};
    if (done)
        error = school_.lastError();
    else
        school_.rollback();
    refusal = refusalOf(error);
    return Refused(error);
}

bool SchoolUpload::markRows(const Batch &batch, const QString &column, const QString &value, QSqlError &error)
{
    for (const auto &[table, rows] : {std::pair{QStringLiteral("series"), &batch.series},
                                      std::pair{QStringLiteral("exercise"), &batch.exercises}}) {
        QSqlQuery mark(local_);
        mark.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column));
        for (const Row &row : *rows) {
            mark.addBindValue(value);
            mark.addBindValue(row.localId);
            if (!mark.exec()) {
                error = mark.lastError();
                return false;
            }
        }
    }
    return true;
}

SchoolResult SchoolUpload::confirm(const Batch &batch)
{
    if (!local_.transaction())
        return LocalFailure(local_.lastError());
    QSqlError error;
    if (!markRows(batch, QStringLiteral("uploaded_at"),
                  QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), error)) {
        local_.rollback();
        return LocalFailure(error);
    }
    if (!local_.commit())
        return LocalFailure(local_.lastError());
    return {};
}

SchoolResult SchoolUpload::setAside(const Batch &batch, const QString &reason)
{
    if (!local_.transaction())
        return LocalFailure(local_.lastError());
    if (QSqlError error; !markRows(batch, QStringLiteral("not_uploadable"), reason, error)) {
        local_.rollback();
        return LocalFailure(error);
    }
    // The exercises of a series set aside go with it, whatever of them was read already.
    QSqlQuery follow(local_);
    follow.prepare(QStringLiteral("UPDATE exercise SET not_uploadable = ? WHERE series_id = ? AND "
                                  "uploaded_at IS NULL AND not_uploadable IS NULL"));
    qsizetype rows = batch.exercises.size();
    for (const Row &row : batch.series) {
        follow.addBindValue(QStringLiteral("Die Reihe dieser Aufgabe ist nicht hochladbar."));
        follow.addBindValue(row.localId);
        if (!follow.exec()) {
            const QSqlError error = follow.lastError();
            local_.rollback();
            return LocalFailure(error);
        }
        rows += 1 + follow.numRowsAffected();
        setAsideSeries_.insert(row.values[0].toString());
    }
    if (!local_.commit())
        return LocalFailure(local_.lastError());
    qWarning("pimo: %lld Zeilen des Lernstands sind nicht hochladbar: %s", qint64(rows), qPrintable(reason));
    unreported_ += rows;
    lastReason_ = reason;
    return {};
}

void SchoolUpload::reportSetAside()
{
    if (unreported_ == 0)
        return;
    // For the teacher's view; the rows are set aside whether or not the server hears of it. The name
    // first, as the rows may have been set aside before this computer ever uploaded.
    QSqlQuery note(school_);
    note.prepare(QStringLiteral("SELECT pimo.mark_upload(?, ?), pimo.note_refused(?, ?, ?)"));
    note.addBindValue(computer_);
    note.addBindValue(class_);
    note.addBindValue(computer_);
    note.addBindValue(unreported_);
    note.addBindValue(lastReason_.left(SchoolRowCheck::MaxText));
    if (note.exec())
        unreported_ = 0;
    else
        qWarning("pimo: %s", qPrintable(note.lastError().databaseText().trimmed()));
}

SchoolResult SchoolUpload::deliver(Batch batch, int &sent)
{
    // Exercises of a series just set aside follow it instead of being refused one by one.
    batch.exercises.removeIf(
        [this](const Row &row) { return setAsideSeries_.contains(row.values[1].toString()); });
    if (batch.rows() == 0)
        return {};
    Refusal refusal;
    SchoolResult result = send(batch, refusal);
    if (result.ok()) {
        // Should this fail, the batch goes again next time and the server keeps it once.
        if (SchoolResult done = confirm(batch); !done.ok())
            return done;
        sent += int(batch.rows());
        return {};
    }
    if (!refusal.ofARow)
        return result;
    if (batch.rows() == 1 || (batch.series.size() == 1 && batch.exercises.isEmpty()))
        return setAside(batch, refusal.reason);
    // Halves: the series first (with their exercises), then a lone series before its exercises, then the
    // exercises.
    Batch first;
    Batch second;
    if (batch.series.size() >= 2) {
        first.series = batch.series.first(batch.series.size() / 2);
        second.series = batch.series.sliced(batch.series.size() / 2);
        QSet<QString> ofFirst;
        for (const Row &row : first.series)
            ofFirst.insert(row.values[0].toString());
        for (const Row &row : batch.exercises)
            (ofFirst.contains(row.values[1].toString()) ? first : second).exercises << row;
    } else if (batch.series.size() == 1) {
        first.series = batch.series;
        second.exercises = batch.exercises;
    } else {
        first.exercises = batch.exercises.first(batch.exercises.size() / 2);
        second.exercises = batch.exercises.sliced(batch.exercises.size() / 2);
    }
    if (SchoolResult done = deliver(std::move(first), sent); !done.ok())
        return done;
    return deliver(std::move(second), sent);
}

SchoolResult SchoolUpload::run(int &sent)
{
    sent = 0;
    for (;;) {
        Batch batch;
        if (SchoolResult read = readBatch(batch); !read.ok())
            return read;
        if (batch.rows() == 0) {
            // A batch of rows all set aside may have rows behind it.
            QSqlQuery more(local_);
            if (!more.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM series WHERE uploaded_at IS NULL AND "
                                          "not_uploadable IS NULL AND state <> 'open')")) ||
                !more.next())
                return LocalFailure(more.lastError());
            if (!more.value(0).toBool()) {
                reportSetAside();
                return {};
            }
            continue;
        }
        if (SchoolResult done = deliver(std::move(batch), sent); !done.ok()) {
            reportSetAside();
            return done;
        }
    }
}
