// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// The rows of one query read through SQLite's own library, as the UTF-8 it keeps: for a reader of a
// million rows that only passes the text on (a table for a spreadsheet), where Qt SQL would make two
// copies of every field. The file is opened read-only; nothing here writes.
class SqliteRows
{
public:
    // Waits at most busyMs for a writer that holds the file.
    SqliteRows(const QString &path, int busyMs);
    ~SqliteRows();
    SqliteRows(const SqliteRows &) = delete;
    SqliteRows &operator=(const SqliteRows &) = delete;

    // False when the file cannot be read or the query not made; named parameters bound as text.
    bool Run(const QString &sql, const QList<std::pair<QString, QString>> &parameters);
    enum class Step { Row, Done, Failed };
    Step Next();

    QByteArrayView Text(int column) const;
    double Real(int column) const;
    qint64 Integer(int column) const;

private:
    sqlite3 *Db = nullptr;
    sqlite3_stmt *Statement = nullptr;
};
