// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolSchema.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Any constant: it only keeps two administrators' runs apart.
constexpr qint64 MigrationLock = 0x70696d6f;

const QString InitCommand = QStringLiteral("„pimo --init-school-database“");

SchoolResult Failed(const QSqlQuery &query)
{
    // The server's text becomes part of the sentence itself, so the result's Detail() stays empty.
    return SchoolResult::Failure(QStringLiteral("Die Schul-Datenbank meldet einen Fehler: %1")
                                     .arg(query.lastError().databaseText().trimmed()));
}

SchoolResult Exec(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        return Failed(query);
    return {};
}

QString NewerMessage(int found)
{
    return QStringLiteral("Die Schul-Datenbank hat die Schema-Version %1, dieses Pimo kennt nur Version %2. "
                          "Bitte Pimo auf diesem Rechner auf den neuen Stand bringen.")
        .arg(found)
        .arg(SchoolSchema::Version);
}

} // namespace

// Any query that fails gives -1, so a login without the needed rights is told apart from a
// database that is not set up (0).
int SchoolSchema::InstalledVersion(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // to_regclass yields NULL for a missing table where naming it directly would be an error. That
    // matters inside Migrate, where an error would abort the transaction.
    if (!query.exec(QStringLiteral("SELECT to_regclass('pimo.schema_version') IS NOT NULL")) || !query.next())
        return -1;
    if (!query.value(0).toBool())
        return 0;
    // max() over an empty table is NULL; coalesce makes it 0, which is what Migrate finds right
    // after creating the table.
    if (!query.exec(QStringLiteral("SELECT coalesce(max(version), 0) FROM pimo.schema_version")) ||
        !query.next())
        return -1;
    return query.value(0).toInt();
}

SchoolResult SchoolSchema::Migrate(QSqlDatabase &db, int &from)
{
    // PostgreSQL's DDL is transactional, so schema, tables and version numbers either all appear
    // with the commit or not at all.
    if (!db.transaction())
        return SchoolResult::Failure(QStringLiteral("Die Schul-Datenbank beginnt keine Transaktion: %1")
                                         .arg(db.lastError().databaseText().trimmed()));
    // Every failure between here and the commit returns through this. Its argument is built before
    // the rollback runs, so the error text is read first. The rollback also releases the advisory
    // lock.
    const auto fail = [&db](SchoolResult result) {
        db.rollback();
        return result;
    };
    // The server's notes on what exists already would only be noise for the administrator.
    for (const QString &step : {QStringLiteral("SET LOCAL client_min_messages = warning"),
                                QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(MigrationLock),
                                QStringLiteral("CREATE SCHEMA IF NOT EXISTS pimo"),
                                QStringLiteral("CREATE TABLE IF NOT EXISTS pimo.schema_version ("
                                               "version integer PRIMARY KEY, "
                                               "applied_at timestamptz NOT NULL DEFAULT now())")}) {
        // The order counts: the lock is taken before anything is created, so a second run waits
        // there until the first one's transaction has ended.
        if (SchoolResult done = Exec(db, step); !done.Ok())
            return fail(done);
    }
    // Read only now that the lock is held, so a run that had to wait counts the migrations the
    // other one has just committed. On an earlier failure from is left untouched.
    from = InstalledVersion(db);
    if (from < 0)
        return fail(SchoolResult::Failure(
            QStringLiteral("Diese Anmeldung darf die Schul-Datenbank nicht einrichten. Bitte mit der "
                           "Eigentümer-Rolle der Datenbank anmelden.")));
    // There is no way back to an older schema; a database ahead of this program is left unchanged.
    if (from > Version)
        return fail(SchoolResult::Failure(NewerMessage(from)));
    // Starts after the highest number recorded: from 3 with Version 5 runs 4.sql and 5.sql, from 5
    // runs none.
    for (int version = from + 1; version <= Version; ++version) {
        QFile script(QStringLiteral(":/school/migrations/%1.sql").arg(version));
        if (!script.open(QIODevice::ReadOnly))
            return fail(
                SchoolResult::Failure(QStringLiteral("Schritt %1 der Einrichtung fehlt.").arg(version)));
        QSqlQuery migration(db);
        // The whole script goes out in one unprepared call, since a prepared statement may hold
        // only one command. A script must not commit by itself: that would end the shared
        // transaction and drop the lock.
        if (!migration.exec(QString::fromUtf8(script.readAll()))) {
            // PostgreSQL's code for a missing privilege; it gets a sentence that tells the
            // administrator what to grant.
            if (migration.lastError().nativeErrorCode() == QLatin1String("42501"))
                return fail(SchoolResult::Failure(
                    QStringLiteral(
                        "Der Anmeldung fehlt ein Recht für die Einrichtung: Solange die Rollen %1 und "
                        "%2 fehlen, braucht die Eigentümer-Rolle das Recht CREATEROLE. (%3)")
                        .arg(QLatin1String(PupilsRole), QLatin1String(TeachersRole),
                             migration.lastError().databaseText().trimmed())));
            return fail(Failed(migration));
        }
        // Recorded in the same transaction as the script, so a number never stands in the table
        // without its migration.
        QSqlQuery record(db);
        record.prepare(QStringLiteral("INSERT INTO pimo.schema_version (version) VALUES (?)"));
        record.addBindValue(version);
        if (!record.exec())
            return fail(Failed(record));
    }
    if (!db.commit())
        return SchoolResult::Failure(
            QStringLiteral("Die Einrichtung der Schul-Datenbank wurde nicht gespeichert: %1")
                .arg(db.lastError().databaseText().trimmed()));
    return {};
}

// Only reads, and demands the exact version: an older schema is refused as well as a newer one.
SchoolResult SchoolSchema::Check(QSqlDatabase &db)
{
    const int found = InstalledVersion(db);
    if (found == Version)
        return {};
    if (found < 0)
        return SchoolResult::Failure(
            QStringLiteral("Diese Anmeldung darf die Schul-Datenbank nicht lesen. Der Schul-Administrator "
                           "nimmt sie in die Rolle %1 oder %2 auf.")
                .arg(QLatin1String(PupilsRole), QLatin1String(TeachersRole)));
    if (found == 0)
        return SchoolResult::Failure(
            QStringLiteral("Die Schul-Datenbank ist noch nicht eingerichtet. Der Schul-Administrator richtet "
                           "sie mit %1 ein.")
                .arg(InitCommand));
    if (found > Version)
        return SchoolResult::Failure(NewerMessage(found));
    // What remains is a version from 1 to Version - 1, an older schema that Migrate can bring up
    // to date.
    return SchoolResult::Failure(
        QStringLiteral("Die Schul-Datenbank hat die Schema-Version %1, dieses Pimo braucht "
                       "Version %2. Der Schul-Administrator bringt sie mit %3 auf den "
                       "neuen Stand.")
            .arg(found)
            .arg(Version)
            .arg(InitCommand));
}
