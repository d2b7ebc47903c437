// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/SchoolThread.h"
#include "records/school/SchoolUploadWorker.h"

#include <QMutex>
#include <QObject>

#include <optional>

// The computer's side of the school database: uploads the learning record in a thread of its own, so
// that a slow, unreachable or refusing server never holds up the child. Created only when the school has
// set a database, so a computer at home pays nothing for it.
class SchoolUploader : public QObject
{
    Q_OBJECT
public:
    // From [Schule] and PIMO_DATABASE; nullopt when no school database is set.
    static std::optional<SchoolUploadConfig> Configured(const QString &recordFile);

    explicit SchoolUploader(SchoolUploadConfig config, QObject *parent = nullptr);
    // Waits for the upload thread at most SchoolThread::EndBoundMs, whatever the server does; rows of a
    // pass cut off stay pending for the next start.
    ~SchoolUploader() override;

    // An upload in a moment (at start, after each series); returns at once.
    void RequestUpload();

    // The problem of the last pass (German; empty when it went through) and the rows confirmed so far.
    QString LastProblem() const;
    int ConfirmedRows() const;

Q_SIGNALS:
    void PassDone(int sent, const QString &problem);

private:
    SchoolThread Thread;
    SchoolUploadWorker *Worker;
    mutable QMutex Mutex;
    QString LastPassProblem;
    int Confirmed = 0;
};
