// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolUploadWorker.h"

#include "records/WorkPlans.h"
#include "records/school/ClassReport.h"
#include "records/school/SchoolPlans.h"
#include "records/school/SchoolSchema.h"
#include "records/school/SchoolUpload.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>

#include <algorithm>

int SchoolUploadWorker::RetrySeconds(int failures)
{
    if (failures <= 0)
        return 0;
    // 2^failures grows past a minute at the sixth failure; the shift stays small.
    return std::min(MaxRetrySeconds, 1 << std::min(failures, 6));
}

SchoolUploadWorker::SchoolUploadWorker(SchoolUploadConfig config, std::shared_ptr<SchoolInterrupt> interrupt)
    : Config(std::move(config)), Interrupt(std::move(interrupt)),
      LocalName(QStringLiteral("pimo-upload-") + QUuid::createUuid().toString())
{
}

SchoolUploadWorker::~SchoolUploadWorker()
{
    School.reset();
    if (QSqlDatabase::contains(LocalName)) {
        QSqlDatabase::database(LocalName, false).close();
        QSqlDatabase::removeDatabase(LocalName);
    }
}

SchoolResult SchoolUploadWorker::OpenLocal()
{
    if (QSqlDatabase::contains(LocalName) && QSqlDatabase::database(LocalName, false).isOpen())
        return {};
    QSqlDatabase db = QSqlDatabase::contains(LocalName)
                          ? QSqlDatabase::database(LocalName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), LocalName);
    db.setDatabaseName(Config.RecordFile);
    if (!db.open())
        return SchoolResult::Failure(QStringLiteral("Der Lernstand auf diesem Rechner ist nicht lesbar: %1")
                                         .arg(db.lastError().text()));
    return {};
}

SchoolResult SchoolUploadWorker::OpenSchool()
{
    if (School && School->Database().isOpen())
        return {};
    School = std::make_unique<SchoolConnection>(Interrupt);
    SchoolResult result = School->Open(Config.Setting);
    if (result.Ok()) {
        QSqlDatabase db = School->Database();
        result = SchoolSchema::Check(db);
        // A row counts as uploaded once the server says so; a server set to answer before its commit is
        // on disk could lose a batch in a crash after saying it, and the row would never be sent again.
        QSqlQuery durable(db);
        if (result.Ok() && !durable.exec(QStringLiteral("SET synchronous_commit = on")))
            result = SchoolResult::Failure(QStringLiteral("Die Schul-Datenbank antwortet nicht: %1")
                                               .arg(durable.lastError().databaseText().trimmed()));
    }
    if (!result.Ok())
        School.reset();
    return result;
}

SchoolResult SchoolUploadWorker::Pass(int &sent)
{
    sent = 0;
    // Until the first series is saved there is no record, nothing to send, and the upload must not make
    // an empty one.
    if (!QSqlDatabase::contains(LocalName) && !QFileInfo(Config.RecordFile).isFile())
        return {};
    if (SchoolResult local = OpenLocal(); !local.Ok())
        return local;
    // A connection kept from an earlier pass may have died with a restart of the server; then a new one
    // gets its chance at once, and a refusal on a new connection is the server's answer.
    for (bool reused = School != nullptr;; reused = false) {
        if (SchoolResult school = OpenSchool(); !school.Ok())
            return school;
        SchoolUpload upload(QSqlDatabase::database(LocalName, false), School->Database(), Config.Computer,
                            Config.SchoolClass);
        int batchRows = 0;
        SchoolResult result = upload.Run(batchRows);
        sent += batchRows;
        if (result.Ok())
            return result;
        School.reset();
        if (!reused)
            return result;
    }
}

SchoolResult SchoolUploadWorker::FetchPlans()
{
    if (Config.PlanFile.isEmpty() || Config.SchoolClass.isEmpty())
        return {};
    if (SchoolResult school = OpenSchool(); !school.Ok())
        return school;
    QSqlDatabase db = School->Database();
    // A pupils' login reads the plans of its own computers' classes: a computer that has not uploaded yet
    // claims its name first, so that a new one gets its class's plans before its first series.
    QSqlQuery claim(db);
    claim.prepare(QStringLiteral("SELECT pimo.mark_upload(?, ?)"));
    claim.addBindValue(Config.Computer);
    claim.addBindValue(Config.SchoolClass);
    if (!claim.exec()) {
        const SchoolResult refused = ClassReport::Refusal(claim);
        School.reset();
        return refused;
    }
    QList<WorkPlan> plans;
    if (SchoolResult fetched = SchoolPlans::Fetch(db, Config.SchoolClass, QDate::currentDate(), plans);
        !fetched.Ok()) {
        School.reset();
        return fetched;
    }
    if (!WorkPlans::Save(plans, Config.PlanFile))
        return SchoolResult::Failure(
            QStringLiteral("Die Arbeitspläne konnten auf diesem Computer nicht gespeichert werden (%1).")
                .arg(Config.PlanFile));
    return {};
}

QTimer *SchoolUploadWorker::Timer()
{
    if (!Retry) {
        Retry = new QTimer(this);
        Retry->setSingleShot(true);
        connect(Retry, &QTimer::timeout, this, &SchoolUploadWorker::Upload);
    }
    return Retry;
}

void SchoolUploadWorker::UploadSoon()
{
    if (!Timer()->isActive() || Retry->remainingTime() > RequestDelayMs)
        Retry->start(RequestDelayMs);
}

void SchoolUploadWorker::Upload()
{
    Timer()->stop();
    int sent = 0;
    SchoolResult result = Pass(sent);
    if (result.Ok())
        result = FetchPlans();
    if (result.Ok()) {
        Failures = 0;
        LastLogged.clear();
    } else {
        ++Failures;
        Retry->start(RetrySeconds(Failures) * 1000);
        // Once per kind of problem, not at every retry.
        if (result.Message() != LastLogged) {
            qWarning("pimo: %s", qPrintable(result.ForLog()));
            LastLogged = result.Message();
        }
    }
    Q_EMIT PassDone(sent, result.Message());
}
