// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolTask.h"

#include "records/school/SchoolConnection.h"

#include <QThread>

#include <utility>

SchoolTask::SchoolTask(QObject *parent) : QObject(parent) {}

SchoolTask::~SchoolTask()
{
    Cancel();
}

void SchoolTask::Start(const QString &setting, int statementSeconds, Work work)
{
    Cancel();
    const auto result = std::make_shared<SchoolResult>();
    const auto interrupt = std::make_shared<SchoolInterrupt>();
    QThread *thread = QThread::create([result, interrupt, setting, statementSeconds, work = std::move(work)] {
        SchoolConnection connection(interrupt);
        *result = connection.Open(setting, statementSeconds);
        if (result->Ok()) {
            QSqlDatabase db = connection.Database();
            *result = work(db);
        }
        // The teacher reads the cause; the server's own words are for whoever looks after it.
        if (!result->Detail().isEmpty())
            qWarning("pimo: %s", qPrintable(result->ForLog()));
    });
    thread->setObjectName(QStringLiteral("pimo-teacher"));
    // Queued to this thread; a piece cancelled meanwhile is no longer thread_'s and is ignored.
    connect(thread, &QThread::finished, this, [this, thread, result] {
        if (!Thread || Thread->Thread() != thread)
            return;
        Thread.reset();
        Q_EMIT Done(*result);
    });
    Thread = std::make_unique<SchoolThread>(thread, interrupt);
    thread->start();
}

void SchoolTask::Cancel()
{
    if (Thread) {
        (void)Thread->Finish(0); // ended or left to end by itself: either way its outcome is not used
        Thread.reset();
    }
}
