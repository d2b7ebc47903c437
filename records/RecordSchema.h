// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QSqlDatabase;
class QSqlError;

// The tables of pimo.sqlite and the steps that bring an older file up to date. The schema's version is
// the file's PRAGMA user_version; each step runs in the caller's transaction.
class RecordSchema
{
public:
    // The version this program writes.
    static constexpr int Current = 6;

    // The file's version, or -1 when it cannot be read (not a database, locked, unreadable); then error,
    // when given, says why.
    static int Version(QSqlDatabase &db, QSqlError *error = nullptr);
    // Runs every step from the file's version up to Current. Returns an error of type NoError on
    // success, else what went wrong.
    static QSqlError Migrate(QSqlDatabase &db, int fromVersion);
};
