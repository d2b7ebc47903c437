// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pgserver/SchoolTestServer.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// An exclusive lock on a table of the school, held for that long by a thread of its own, as another
// session's long work would hold it.
class TableLock
{
public:
    TableLock(const SchoolTestServer &server, const QString &table, int seconds)
        : Server(server), Table(table), Holder(QThread::create([this, seconds] {
              Held =
                  Server.SuperuserSql(QStringLiteral("BEGIN; LOCK TABLE pimo.%1; SELECT pg_sleep(%2); COMMIT")
                                          .arg(Table)
                                          .arg(seconds)) == QString();
          }))
    {
        Holder->start();
    }
    ~TableLock() { Holder->wait(); }
    TableLock(const TableLock &) = delete;
    TableLock &operator=(const TableLock &) = delete;

    // Whether the server grants it within 5 s.
    [[nodiscard]] bool WaitGranted() const
    {
        return QTest::qWaitFor(
            [this] {
                return Server
                           .SuperuserValue(
                               QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_class c ON "
                                              "c.oid = l.relation WHERE c.relname = '%1' AND "
                                              "l.mode = 'AccessExclusiveLock'")
                                   .arg(Table))
                           .toInt() == 1;
            },
            5000);
    }
    // Waits for the end of the holding transaction; whether it went through.
    [[nodiscard]] bool Release()
    {
        Holder->wait();
        return Held;
    }

private:
    const SchoolTestServer &Server;
    const QString Table;
    std::atomic<bool> Held = false;
    const std::unique_ptr<QThread> Holder;
};
