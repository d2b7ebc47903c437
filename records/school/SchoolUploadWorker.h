// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/SchoolConnection.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class QTimer;

// What one computer needs to upload: where its record is and who it is at school.
struct SchoolUploadConfig
{
    QString Setting;    // the school database, as SchoolConnection reads it
    QString RecordFile; // the local pimo.sqlite
    QString Computer;
    QString SchoolClass;
    QString PlanFile; // where the class's work plans are kept for the child (empty: none fetched)
};

// The upload's own thread: passes over the record on request and, after a failure, again by itself after
// a growing pause of at most a minute. Never talks to the child; problems go to the log and to passDone.
class SchoolUploadWorker : public QObject
{
    Q_OBJECT
public:
    // The longest pause between two tries.
    static constexpr int MaxRetrySeconds = 60;
    // The pause after that many failed passes in a row: 2, 4, 8 ... seconds, at most MaxRetrySeconds.
    static int RetrySeconds(int failures);

    // interrupt, when given, may cut the worker's connection from another thread.
    explicit SchoolUploadWorker(SchoolUploadConfig config, std::shared_ptr<SchoolInterrupt> interrupt = {});
    ~SchoolUploadWorker() override;

    // The pause between a request and its pass: the record's writer puts a finished series into the
    // file from a thread of its own, a moment after the series has closed.
    static constexpr int RequestDelayMs = 1000;

    // A pass now; runs in the worker's thread (queued from anywhere).
    Q_INVOKABLE void Upload();
    // A pass after RequestDelayMs, sooner than a retry that is further off; several requests make one.
    Q_INVOKABLE void UploadSoon();

Q_SIGNALS:
    // After each pass: the rows the server confirmed and the problem that stopped it (empty: none).
    void PassDone(int sent, const QString &problem);

private:
    SchoolResult Pass(int &sent);
    // The class's plans into the plan file, after each pass: the child sees them offline too.
    SchoolResult FetchPlans();
    SchoolResult OpenLocal();
    SchoolResult OpenSchool();
    QTimer *Timer();

    SchoolUploadConfig Config;
    std::shared_ptr<SchoolInterrupt> Interrupt;
    std::unique_ptr<SchoolConnection> School;
    QString LocalName;
    QTimer *Retry = nullptr;
    int Failures = 0;
    QString LastLogged;
};
