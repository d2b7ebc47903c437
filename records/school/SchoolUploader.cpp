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
    QString computer = settings::Profile::Read(settings::key::SchoolComputer).trimmed();
    if (computer.isEmpty())
        computer = QSysInfo::machineHostName();
    return SchoolUploadConfig{setting, recordFile, computer,
                              settings::Profile::Read(settings::key::SchoolClass).trimmed(),
                              WorkPlans::DefaultPath()};
}

SchoolUploader::SchoolUploader(SchoolUploadConfig config, QObject *parent)
    : QObject(parent), thread_(new QThread),
      worker_(new SchoolUploadWorker(std::move(config), thread_.interrupt()))
{
    worker_->moveToThread(thread_.thread());
    connect(thread_.thread(), &QThread::finished, worker_, &QObject::deleteLater);
    // Direct: the figures are right the moment a pass ends, whether or not this thread runs an event loop.
    connect(
        worker_, &SchoolUploadWorker::passDone, this,
        [this](int sent, const QString &problem) {
            {
                QMutexLocker lock(&mutex_);
                lastProblem_ = problem;
                confirmed_ += sent;
            }
            Q_EMIT passDone(sent, problem);
        },
        Qt::DirectConnection);
    thread_.thread()->setObjectName(QStringLiteral("pimo-upload"));
    thread_.thread()->start(QThread::LowPriority);
}

SchoolUploader::~SchoolUploader()
{
    // A pass that ends after this object has no one to tell.
    disconnect(worker_, nullptr, this, nullptr);
    if (!thread_.finish(SchoolThread::EndBoundMs))
        qWarning(
            "pimo: Die Schul-Datenbank antwortet nicht; das Hochladen wird beim nächsten Start fortgesetzt.");
}

void SchoolUploader::requestUpload()
{
    QMetaObject::invokeMethod(worker_, &SchoolUploadWorker::uploadSoon, Qt::QueuedConnection);
}

QString SchoolUploader::lastProblem() const
{
    QMutexLocker lock(&mutex_);
    return lastProblem_;
}

int SchoolUploader::confirmedRows() const
{
    QMutexLocker lock(&mutex_);
    return confirmed_;
}
