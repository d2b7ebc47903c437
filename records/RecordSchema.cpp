// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordSchema.h"

#include "records/FactTable.h"
#include "records/RunningTotals.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <array>

namespace {

// Version 1. "ordinal" keeps the order of insertion for an uploader; uploaded_at is set when a school
// server has confirmed the row.
constexpr std::array kVersion1{
    R"(CREATE TABLE series (
        ordinal INTEGER PRIMARY KEY AUTOINCREMENT,
        id TEXT NOT NULL UNIQUE,
        child_id TEXT,
        child_name TEXT NOT NULL DEFAULT '',
        command INTEGER NOT NULL,
        kind TEXT NOT NULL,
        title TEXT NOT NULL,
        "limit" INTEGER NOT NULL,
        started_at TEXT NOT NULL,
        ended_at TEXT NOT NULL,
        count INTEGER NOT NULL,
        right_count INTEGER NOT NULL,
        rewarded INTEGER NOT NULL CHECK (rewarded IN (0, 1)),
        reward TEXT NOT NULL DEFAULT '',
        uploaded_at TEXT))",
    R"(CREATE TABLE exercise (
        ordinal INTEGER PRIMARY KEY AUTOINCREMENT,
        id TEXT NOT NULL UNIQUE,
        series_id TEXT NOT NULL REFERENCES series (id),
        seq INTEGER NOT NULL,
        posed_at TEXT NOT NULL,
        text TEXT NOT NULL,
        answers TEXT NOT NULL,
        solution TEXT NOT NULL,
        outcome TEXT NOT NULL
            CHECK (outcome IN ('first_try', 'after_retry', 'solution_shown', 'cancelled')),
        retries INTEGER NOT NULL,
        seconds REAL NOT NULL,
        uploaded_at TEXT))",
    "CREATE INDEX exercise_series ON exercise (series_id)",
    "CREATE INDEX series_child ON series (child_id, kind)",
    "CREATE INDEX series_pending ON series (ordinal) WHERE uploaded_at IS NULL",
    "CREATE INDEX exercise_pending ON exercise (ordinal) WHERE uploaded_at IS NULL",
    // The boxes of adaptive practice: one card per child (empty: without a name), kind and exercise.
    R"(CREATE TABLE leitner (
        child_id TEXT NOT NULL,
        kind TEXT NOT NULL,
        text TEXT NOT NULL,
        solution TEXT NOT NULL,
        box INTEGER NOT NULL,
        changed_in TEXT NOT NULL,
        updated_at TEXT NOT NULL,
        PRIMARY KEY (child_id, kind, text)))",
};

// Version 2: a card keeps the whole exercise, so that adaptive practice can pose it again.
constexpr std::array kVersion2{
    "ALTER TABLE leitner ADD COLUMN exercise TEXT NOT NULL DEFAULT ''",
};

// Version 3: per child and basic fact its counts and last two postings, kept as each exercise is written.
constexpr std::array kVersion3{
    R"(CREATE TABLE fact (
        child_id TEXT NOT NULL,
        operation TEXT NOT NULL CHECK (operation IN ('plus', 'minus', 'times', 'divide')),
        a INTEGER NOT NULL,
        b INTEGER NOT NULL,
        posed INTEGER NOT NULL,
        first_try INTEGER NOT NULL,
        last_at TEXT,
        last_first_try INTEGER,
        last_seconds REAL,
        previous_at TEXT,
        previous_first_try INTEGER,
        previous_seconds REAL,
        PRIMARY KEY (child_id, operation, a, b)) WITHOUT ROWID)",
};

// Version 4: a series is written as it is played, exercise by exercise, and stays open until it ends.
constexpr std::array kVersion4{
    "ALTER TABLE series ADD COLUMN state TEXT NOT NULL DEFAULT 'ended' "
    "CHECK (state IN ('open', 'ended', 'broken_off'))",
    "CREATE INDEX series_open ON series (ordinal) WHERE state = 'open'",
};

// Version 5: a row the school server cannot take is set aside with the reason, so that the rows after it
// go up. A column that is there already (a file set back to an older version by hand) is kept.
constexpr std::array kVersion5{"series", "exercise"};

QSqlError run(QSqlDatabase &db, const char *statement)
{
    QSqlQuery query(db);
    if (query.exec(QString::fromUtf8(statement)))
        return {};
    return query.lastError();
}

template <size_t N> QSqlError runAll(QSqlDatabase &db, const std::array<const char *, N> &statements)
{
    for (const char *statement : statements) {
        if (QSqlError error = run(db, statement); error.type() != QSqlError::NoError)
            return error;
    }
    return {};
}

} // namespace

int RecordSchema::Version(QSqlDatabase &db, QSqlError *error)
{
    QSqlQuery query(db);
    // A file that is not a database answers the pragma only when it is first read; ask the schema too.
    QSqlQuery probe(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next() ||
        !probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (error)
            *error = query.lastError().type() != QSqlError::NoError ? query.lastError() : probe.lastError();
        return -1;
    }
    return query.value(0).toInt();
}

QSqlError RecordSchema::Migrate(QSqlDatabase &db, int fromVersion)
{
    if (fromVersion < 1) {
        if (QSqlError error = runAll(db, kVersion1); error.type() != QSqlError::NoError)
            return error;
    }
    if (fromVersion < 2) {
        if (QSqlError error = runAll(db, kVersion2); error.type() != QSqlError::NoError)
            return error;
    }
    if (fromVersion < 3) {
        if (QSqlError error = runAll(db, kVersion3); error.type() != QSqlError::NoError)
            return error;
        if (!FactTable::Fill(db))
            return QSqlError(QString(),
                             QStringLiteral("Die Grundaufgaben des Lernstands konnten nicht gezählt werden."),
                             QSqlError::UnknownError);
    }
    if (fromVersion < 4) {
        if (QSqlError error = runAll(db, kVersion4); error.type() != QSqlError::NoError)
            return error;
    }
    if (fromVersion < 5) {
        for (const char *table : kVersion5) {
            QSqlQuery has(db);
            if (!has.exec(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = "
                                         "'not_uploadable'")
                              .arg(QLatin1String(table))) ||
                !has.next())
                return has.lastError();
            if (has.value(0).toInt() > 0)
                continue;
            const QByteArray add = QByteArray("ALTER TABLE ") + table + " ADD COLUMN not_uploadable TEXT";
            if (QSqlError error = run(db, add.constData()); error.type() != QSqlError::NoError)
                return error;
        }
    }
    // Version 6: the running totals of "Lernstand...", built from what the file holds.
    if (fromVersion < 6) {
        for (const char *statement : RunningTotals::Tables()) {
            if (QSqlError error = run(db, statement); error.type() != QSqlError::NoError)
                return error;
        }
        if (QSqlError error = RunningTotals::Fill(db); error.type() != QSqlError::NoError)
            return error;
    }
    // A pragma takes no bound value; Current is our own number.
    return run(db, QStringLiteral("PRAGMA user_version = %1").arg(Current).toUtf8().constData());
}
