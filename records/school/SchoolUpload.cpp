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
    : Local(std::move(local)), School(std::move(school)), Computer(std::move(computer)),
      Class(std::move(schoolClass))
{
}

SchoolResult SchoolUpload::ReadBatch(Batch &batch)
{
    QSqlQuery series(Local);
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
        if (const QString reason = SchoolRowCheck::Series(row.ServerValues); !reason.isEmpty()) {
            if (SchoolResult done = SetAside({{row}, {}}, reason); !done.Ok())
                return done;
            continue;
        }
        // The series' class and computer: where the child practised it.
        row.ServerValues.insert(3, Class);
        row.ServerValues.insert(4, Computer);
        batch.Series << row;
    }
    // The exercises of these series, and any written later for a series already confirmed. A series still
    // open (being played, here or on a second Pimo) goes up once it has ended.
    QSqlQuery exercises(Local);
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
        if (const QString reason = SchoolRowCheck::Exercise(row.ServerValues); !reason.isEmpty()) {
            if (SchoolResult done = SetAside({{}, {row}}, reason); !done.Ok())
                return done;
            continue;
        }
        batch.Exercises << row;
    }
    return {};
}

SchoolUpload::Refusal SchoolUpload::RefusalOf(const QSqlError &error) const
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

SchoolResult SchoolUpload::Send(const Batch &batch, Refusal &refusal)
{
    if (!School.transaction())
        return Refused(School.lastError());
    QStringList seriesColumns = SeriesColumns;
    seriesColumns.insert(3, QStringLiteral("class"));
    seriesColumns.insert(4, QStringLiteral("computer"));
    QList<QVariantList> children;
    QList<QVariantList> series;
    QSet<QString> named;
    for (const Row &row : batch.Series) {
        const QString childId = row.ServerValues[1].toString();
        if (!childId.isEmpty() && !named.contains(childId)) {
            named.insert(childId);
            children << QVariantList{childId, row.ServerValues[2], Class, Computer};
        }
        series << row.ServerValues;
    }
    QList<QVariantList> exercises;
    for (const Row &row : batch.Exercises)
        exercises << row.ServerValues;

    // The computer's name first: the server gives it to this login at its first upload and refuses every
    // row under a name of another login's.
    QSqlError error;
    QSqlQuery mark(School);
    mark.prepare(QStringLiteral("SELECT pimo.mark_upload(?, ?)"));
    mark.addBindValue(Computer);
    mark.addBindValue(Class);
    bool done = mark.exec();
    if (!done)
        error = mark.lastError();
    done = done &&
           InsertRows(School, QStringLiteral("children"), {"id", "name", "class", "computer"}, children,
                      error) &&
           InsertRows(School, QStringLiteral("series"), seriesColumns, series, error) &&
           InsertRows(School, QStringLiteral("exercise"), ExerciseColumns, exercises, error);
    if (done && School.commit())
        return {};
    if (done)
        error = School.lastError();
    else
        School.rollback();
    refusal = RefusalOf(error);
    return Refused(error);
}

bool SchoolUpload::MarkRows(const Batch &batch, const QString &column, const QString &value, QSqlError &error)
{
    for (const auto &[table, rows] : {std::pair{QStringLiteral("series"), &batch.Series},
                                      std::pair{QStringLiteral("exercise"), &batch.Exercises}}) {
        QSqlQuery mark(Local);
        mark.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column));
        for (const Row &row : *rows) {
            mark.addBindValue(value);
            mark.addBindValue(row.LocalId);
            if (!mark.exec()) {
                error = mark.lastError();
                return false;
            }
        }
    }
    return true;
}

SchoolResult SchoolUpload::Confirm(const Batch &batch)
{
    if (!Local.transaction())
        return LocalFailure(Local.lastError());
    QSqlError error;
    if (!MarkRows(batch, QStringLiteral("uploaded_at"),
                  QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), error)) {
        Local.rollback();
        return LocalFailure(error);
    }
    if (!Local.commit())
        return LocalFailure(Local.lastError());
    return {};
}

SchoolResult SchoolUpload::SetAside(const Batch &batch, const QString &reason)
{
    if (!Local.transaction())
        return LocalFailure(Local.lastError());
    if (QSqlError error; !MarkRows(batch, QStringLiteral("not_uploadable"), reason, error)) {
        Local.rollback();
        return LocalFailure(error);
    }
    // The exercises of a series set aside go with it, whatever of them was read already.
    QSqlQuery follow(Local);
    follow.prepare(QStringLiteral("UPDATE exercise SET not_uploadable = ? WHERE series_id = ? AND "
                                  "uploaded_at IS NULL AND not_uploadable IS NULL"));
    qsizetype rows = batch.Exercises.size();
    for (const Row &row : batch.Series) {
        follow.addBindValue(QStringLiteral("Die Reihe dieser Aufgabe ist nicht hochladbar."));
        follow.addBindValue(row.LocalId);
        if (!follow.exec()) {
            const QSqlError error = follow.lastError();
            Local.rollback();
            return LocalFailure(error);
        }
        rows += 1 + follow.numRowsAffected();
        SetAsideSeries.insert(row.ServerValues[0].toString());
    }
    if (!Local.commit())
        return LocalFailure(Local.lastError());
    qWarning("pimo: %lld Zeilen des Lernstands sind nicht hochladbar: %s", qint64(rows), qPrintable(reason));
    Unreported += rows;
    LastReason = reason;
    return {};
}

void SchoolUpload::ReportSetAside()
{
    if (Unreported == 0)
        return;
    // For the teacher's view; the rows are set aside whether or not the server hears of it. The name
    // first, as the rows may have been set aside before this computer ever uploaded.
    QSqlQuery note(School);
    note.prepare(QStringLiteral("SELECT pimo.mark_upload(?, ?), pimo.note_refused(?, ?, ?)"));
    note.addBindValue(Computer);
    note.addBindValue(Class);
    note.addBindValue(Computer);
    note.addBindValue(Unreported);
    note.addBindValue(LastReason.left(SchoolRowCheck::MaxText));
    if (note.exec())
        Unreported = 0;
    else
        qWarning("pimo: %s", qPrintable(note.lastError().databaseText().trimmed()));
}

SchoolResult SchoolUpload::Deliver(Batch batch, int &sent)
{
    // Exercises of a series just set aside follow it instead of being refused one by one.
    batch.Exercises.removeIf(
        [this](const Row &row) { return SetAsideSeries.contains(row.ServerValues[1].toString()); });
    if (batch.Rows() == 0)
        return {};
    Refusal refusal;
    SchoolResult result = Send(batch, refusal);
    if (result.Ok()) {
        // Should this fail, the batch goes again next time and the server keeps it once.
        if (SchoolResult done = Confirm(batch); !done.Ok())
            return done;
        sent += int(batch.Rows());
        return {};
    }
    if (!refusal.OfARow)
        return result;
    if (batch.Rows() == 1 || (batch.Series.size() == 1 && batch.Exercises.isEmpty()))
        return SetAside(batch, refusal.Reason);
    // Halves: the series first (with their exercises), then a lone series before its exercises, then the
    // exercises.
    Batch first;
    Batch second;
    if (batch.Series.size() >= 2) {
        first.Series = batch.Series.first(batch.Series.size() / 2);
        second.Series = batch.Series.sliced(batch.Series.size() / 2);
        QSet<QString> ofFirst;
        for (const Row &row : first.Series)
            ofFirst.insert(row.ServerValues[0].toString());
        for (const Row &row : batch.Exercises)
            (ofFirst.contains(row.ServerValues[1].toString()) ? first : second).Exercises << row;
    } else if (batch.Series.size() == 1) {
        first.Series = batch.Series;
        second.Exercises = batch.Exercises;
    } else {
        first.Exercises = batch.Exercises.first(batch.Exercises.size() / 2);
        second.Exercises = batch.Exercises.sliced(batch.Exercises.size() / 2);
    }
    if (SchoolResult done = Deliver(std::move(first), sent); !done.Ok())
        return done;
    return Deliver(std::move(second), sent);
}

SchoolResult SchoolUpload::Run(int &sent)
{
    sent = 0;
    for (;;) {
        Batch batch;
        if (SchoolResult read = ReadBatch(batch); !read.Ok())
            return read;
        if (batch.Rows() == 0) {
            // A batch of rows all set aside may have rows behind it.
            QSqlQuery more(Local);
            if (!more.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM series WHERE uploaded_at IS NULL AND "
                                          "not_uploadable IS NULL AND state <> 'open')")) ||
                !more.next())
                return LocalFailure(more.lastError());
            if (!more.value(0).toBool()) {
                ReportSetAside();
                return {};
            }
            continue;
        }
        if (SchoolResult done = Deliver(std::move(batch), sent); !done.Ok()) {
            ReportSetAside();
            return done;
        }
    }
}
