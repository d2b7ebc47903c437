// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolUploadState.h"

#include "records/GermanText.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace {

// An invalid QDateTime is how LastUpload and WaitingSince say "none": NULL gives one, and so does
// text that is not an ISO date.
QDateTime stamp(const QVariant &value)
{
    return value.isNull() ? QDateTime() : QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

} // namespace

SchoolUploadState SchoolUploadState::Read(const QString &recordFile)
{
    SchoolUploadState state;
    static std::atomic<int> counter{0};
    // Qt keeps connections by name for the whole process, and adding a name in use replaces the
    // older connection. The atomic counter gives each call a name of its own, even when two
    // threads read at once.
    const QString name = QStringLiteral("pimo-upload-state-%1").arg(++counter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Read only, and never made where it is missing: looking must not create a record.
        db.setDatabaseName(QUrl::fromLocalFile(recordFile).toString());
        // Without QSQLITE_OPEN_URI SQLite would take the file URL set above for a plain file name.
        // The timeout lets a read wait up to a second for a writer's lock instead of failing at
        // once.
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=1000"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(
                    QStringLiteral("SELECT (SELECT max(uploaded_at) FROM series), count(*), min(started_at) "
                                   "FROM series WHERE uploaded_at IS NULL AND not_uploadable IS NULL")) &&
                query.next()) {
                // Aggregates without GROUP BY give one row even when no series waits: the count is
                // then 0 and min is NULL, so WaitingSince stays invalid. The inner SELECT has no
                // such filter, so the last upload is found all the same.
                state.LastUpload = stamp(query.value(0));
                state.Waiting = query.value(1).toInt();
                state.WaitingSince = stamp(query.value(2));
            }
            // A series set aside takes its exercises along; the reason of a series says more than theirs.
            if (query.exec(QStringLiteral(
                    "SELECT (SELECT count(*) FROM series WHERE not_uploadable IS NOT NULL) + "
                    "(SELECT count(*) FROM exercise WHERE not_uploadable IS NOT NULL), coalesce("
                    "(SELECT not_uploadable FROM series WHERE not_uploadable IS NOT NULL ORDER BY ordinal "
                    "DESC "
                    "LIMIT 1), (SELECT not_uploadable FROM exercise WHERE not_uploadable IS NOT NULL ORDER "
                    "BY "
                    "ordinal DESC LIMIT 1))")) &&
                query.next()) {
                // One series set aside with its ten exercises counts as 11 rows. The reason is
                // that of the series with the highest ordinal; coalesce falls back to the
                // exercises only when no series has one.
                state.SetAside = query.value(0).toLongLong();
                state.SetAsideReason = query.value(1).toString();
            }
        }
        db.close();
    }
    // Only after the block above: db and query must be gone before the name is removed, or Qt
    // warns that the connection is still in use.
    QSqlDatabase::removeDatabase(name);
    return state;
}

QString SchoolUploadState::Line(const QString &given) const
{
    // One line: libpq adds hints on lines of their own.
    const QString problem = given.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString format = QStringLiteral("dd.MM.yyyy HH:mm");
    if (problem.isEmpty())
        return LastUpload.isValid() ? QStringLiteral("Schule: zuletzt hochgeladen %1")
                                          .arg(LastUpload.toLocalTime().toString(format))
                                    : QStringLiteral("Schule: noch nichts hochgeladen");
    // Before the first confirmed upload, the start of the oldest waiting series dates the gap
    // instead.
    const QDateTime since = LastUpload.isValid() ? LastUpload : WaitingSince;
    // Neither date is known, for example when the record is missing, so only the problem can be
    // told.
    if (!since.isValid())
        return QStringLiteral("Schule: noch nichts hochgeladen – %1").arg(problem);
    return QStringLiteral("Schule: nichts hochgeladen seit %1 – %2")
        .arg(since.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")), problem);
}

QString SchoolUploadState::SetAsideLine() const
{
    if (SetAside == 0)
        return {};
    const QString rows = german::Count(SetAside, QStringLiteral("Zeile"), QStringLiteral("Zeilen"));
    // Both texts go into one arg call, so a "%1" inside the reason stays as it is and is not
    // filled in as a placeholder.
    return (SetAside == 1
                ? QStringLiteral("%1 des Lernstands ist nicht hochladbar und bleibt auf diesem Rechner. "
                                 "Zuletzt: %2")
                : QStringLiteral("%1 des Lernstands sind nicht hochladbar und bleiben auf diesem Rechner. "
                                 "Zuletzt: %2"))
        .arg(rows, SetAsideReason);
}
