// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolUploader.h"

#include "records/WorkPlans.h"

#include "settings/Keys.h"
#include "settings/Profile.h"

#include <QMutexLocker>
#include <QSysInfo>
#include <QThread>

std::optional<SchoolUploadConfig> SchoolUploader::Configured(const QString &recordFile)
{
    const QString setting = SchoolConnection::Configured();
    if (setting.isEmpty())
        return std::nullopt;
    // A name that is empty or only spaces falls back to the host name.
    QString computer = settings::Profile::Read(settings::key::SchoolComputer).trimmed();
    if (computer.isEmpty())
        computer = QSysInfo::machineHostName();
    return SchoolUploadConfig{setting, recordFile, computer,
                              settings::Profile::Read(settings::key::SchoolClass).trimmed(),
                              WorkPlans::DefaultPath()};
}

// Thread is declared before Worker and so is built first; the worker's constructor argument
// already needs its interrupt.
SchoolUploader::SchoolUploader(SchoolUploadConfig config, QObject *parent)
    : QObject(parent), Thread(new QThread),
      Worker(new SchoolUploadWorker(std::move(config), Thread.Interrupt()))
{
    // The worker has no parent, as Qt does not move an object with a parent to another thread. It
    // is deleted through the thread's finished signal instead.
    Worker->moveToThread(Thread.Thread());
    connect(Thread.Thread(), &QThread::finished, Worker, &QObject::deleteLater);
    // Direct: the figures are right the moment a pass ends, whether or not this thread runs an event loop.
    connect(
        Worker, &SchoolUploadWorker::PassDone, this,
        [this](int sent, const QString &problem) {
            {
                // This runs in the worker's thread while LastProblem and ConfirmedRows may be
                // called from another. The lock ends before the signal goes out: a slot called
                // directly may ask for these figures, and the mutex is not recursive.
                QMutexLocker lock(&Mutex);
                LastPassProblem = problem;
                Confirmed += sent;
            }
            Q_EMIT PassDone(sent, problem);
        },
        Qt::DirectConnection);
    Thread.Thread()->setObjectName(QStringLiteral("pimo-upload"));
    Thread.Thread()->start(QThread::LowPriority);
}

SchoolUploader::~SchoolUploader()
{
    // A pass that ends after this object has no one to tell.
    disconnect(Worker, nullptr, this, nullptr);
    // Disconnected first, because a pass ending during this wait would otherwise still run the
    // lambda on an object being destroyed.
    if (!Thread.Finish(SchoolThread::EndBoundMs))
        qWarning(
            "pimo: Die Schul-Datenbank antwortet nicht; das Hochladen wird beim nächsten Start fortgesetzt.");
}

void SchoolUploader::RequestUpload()
{
    // Queued, so that UploadSoon runs in the worker's thread, where its retry timer lives and has
    // to be started.
    QMetaObject::invokeMethod(Worker, &SchoolUploadWorker::UploadSoon, Qt::QueuedConnection);
}

QString SchoolUploader::LastProblem() const
{
    QMutexLocker lock(&Mutex);
    return LastPassProblem;
}

int SchoolUploader::ConfirmedRows() const
{
    QMutexLocker lock(&Mutex);
    return Confirmed;
}
