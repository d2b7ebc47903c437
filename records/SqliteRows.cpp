// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SqliteRows.h"

#include <QFile>

#include <sqlite3.h>

SqliteRows::SqliteRows(const QString &path, int busyMs)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK)
        sqlite3_busy_timeout(m_db, busyMs);
}

SqliteRows::~SqliteRows()
{
    sqlite3_finalize(m_statement);
    sqlite3_close(m_db);
}

bool SqliteRows::Run(const QString &sql, const QList<std::pair<QString, QString>> &parameters)
{
    if (!m_db || m_statement)
        return false;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK)
        return false;
    for (const auto &[name, value] : parameters) {
        const QByteArray bytes = value.toUtf8();
        const int index = sqlite3_bind_parameter_index(m_statement, name.toUtf8().constData());
        if (index == 0 || sqlite3_bind_text(m_statement, index, bytes.constData(), int(bytes.size()),
                                            SQLITE_TRANSIENT) != SQLITE_OK)
            return false;
    }
    return true;
}

SqliteRows::Step SqliteRows::Next()
{
    switch (sqlite3_step(m_statement)) {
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
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
}

double SqliteRows::Real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

qint64 SqliteRows::Integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}
