// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/SchoolResult.h"
#include "records/school/SchoolThread.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

// One piece of the teacher's work with the school database (a reading, a plan sent or deleted) in a thread
// of its own, so that a window answers while the server is slow, holds a lock or does not answer at all.
// One piece at a time; a new one or cancel() leaves the last to end by itself, its outcome unused.
class SchoolTask : public QObject
{
    Q_OBJECT
public:
    // Runs in the task's thread on the connection it opened; what it reads it keeps in what it captured,
    // which the receiver of done() may use once done() says ok.
    using Work = std::function<SchoolResult(QSqlDatabase &db)>;

    explicit SchoolTask(QObject *parent = nullptr);
    // Never waits for the server: a piece still under way is cut off and left.
    ~SchoolTask() override;

    // setting: the login as SchoolConnection reads it; statementSeconds bounds each statement.
    void Start(const QString &setting, int statementSeconds, Work work);
    void Cancel();
    bool Running() const { return Thread != nullptr; }

Q_SIGNALS:
    // In the thread that started the task. Not ok: the German sentence that says why; the server's own
    // words have gone to the log.
    void Done(const SchoolResult &result);

private:
    std::unique_ptr<SchoolThread> Thread;
};
