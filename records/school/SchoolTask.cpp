// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolTask.h"

#include "records/school/SchoolConnection.h"

#include <QThread>

#include <utility>

SchoolTask::SchoolTask(QObject *parent) : QObject(parent) {}

SchoolTask::~SchoolTask()
{
    cancel();
}

void SchoolTask::start(const QString &setting, int statementSeconds, Work work)
{
    cancel();
    const auto result = std::make_shared<SchoolResult>();
    const auto interrupt = std::make_shared<SchoolInterrupt>();
    QThread *thread = QThread::create([result, interrupt, setting, statementSeconds, work = std::move(work)] {
        SchoolConnection connection(interrupt);
        *result = connection.open(setting, statementSeconds);
        if (result->ok()) {
            QSqlDatabase db = connection.database();
            *result = work(db);
        }
        // The teacher reads the cause; the server's own words are for whoever looks after it.
        if (!result->detail().isEmpty())
            qWarning("pimo: %s", qPrintable(result->forLog()));
    });
    thread->setObjectName(QStringLiteral("pimo-teacher"));
    // Queued to this thread; a piece cancelled meanwhile is no longer thread_'s and is ignored.
    connect(thread, &QThread::finished, this, [this, thread, result] {
        if (!thread_ || thread_->thread() != thread)
            return;
        thread_.reset();
        Q_EMIT done(*result);
    });
    thread_ = std::make_unique<SchoolThread>(thread, interrupt);
    thread->start();
}

void SchoolTask::cancel()
{
    if (thread_) {
        (void)thread_->finish(0); // ended or left to end by itself: either way its outcome is not used
        thread_.reset();
    }
}
