// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SqliteRows.h"

#include <QFile>

#include <sqlite3.h>

// Opens a SQLite file read-only and walks through the rows of one query. Run prepares the
// statement and binds its values, Next moves to a row, and the column readers then take fields
// from that row. A view from Text points into SQLite's own memory, so it must be used before the
// next step and while the object lives.
SqliteRows::SqliteRows(const QString &path, int busyMs)
{
    // SQLite can set Db even when opening fails, so the destructor closes it in either case.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &Db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_busy_timeout(Db, busyMs);
}

SqliteRows::~SqliteRows()
{
    // The statement goes first: sqlite3_close refuses a connection that still has one. Both calls
    // accept null.
    sqlite3_finalize(Statement);
    sqlite3_close(Db);
}

bool SqliteRows::Run(const QString &sql, const QList<std::pair<QString, QString>> &parameters)
{
    // One object serves one query: a statement left by an earlier Run, even one whose binding
    // failed, bars another.
    if (!Db || Statement)
        return false;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(Db, text.constData(), int(text.size()), &Statement, nullptr) != SQLITE_OK)
        return false;
    for (const auto &[name, value] : parameters) {
        const QByteArray bytes = value.toUtf8();
        const int index = sqlite3_bind_parameter_index(Statement, name.toUtf8().constData());
        // Index 0 means the query has no parameter of that name. SQLITE_TRANSIENT makes SQLite
        // copy the bytes, which end with this pass of the loop.
        if (index == 0 || sqlite3_bind_text(Statement, index, bytes.constData(), int(bytes.size()),
                                            SQLITE_TRANSIENT) != SQLITE_OK)
            return false;
    }
    return true;
}

SqliteRows::Step SqliteRows::Next()
{
    switch (sqlite3_step(Statement)) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        return Step::Failed;
    }
}

QByteArrayView SqliteRows::Text(int column) const
{
    // The text is fetched before its length, so that the length is that of the UTF-8 form. SQL
    // NULL becomes a null view.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(Statement, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(Statement, column)) : QByteArrayView();
}

double SqliteRows::Real(int column) const
{
    return sqlite3_column_double(Statement, column);
}

qint64 SqliteRows::Integer(int column) const
{
    return sqlite3_column_int64(Statement, column);
}
