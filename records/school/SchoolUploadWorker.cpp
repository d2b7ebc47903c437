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
    : config_(std::move(config)), interrupt_(std::move(interrupt)),
      localName_(QStringLiteral("pimo-upload-") + QUuid::createUuid().toString())
{
}

SchoolUploadWorker::~SchoolUploadWorker()
{
    school_.reset();
    if (QSqlDatabase::contains(localName_)) {
        QSqlDatabase::database(localName_, false).close();
        QSqlDatabase::removeDatabase(localName_);
    }
}

SchoolResult SchoolUploadWorker::openLocal()
{
    if (QSqlDatabase::contains(localName_) && QSqlDatabase::database(localName_, false).isOpen())
        return {};
    QSqlDatabase db = QSqlDatabase::contains(localName_)
                          ? QSqlDatabase::database(localName_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), localName_);
    db.setDatabaseName(config_.recordFile);
    if (!db.open())
        return SchoolResult::Failure(QStringLiteral("Der Lernstand auf diesem Rechner ist nicht lesbar: %1")
                                         .arg(db.lastError().text()));
    return {};
}

SchoolResult SchoolUploadWorker::openSchool()
{
    if (school_ && school_->database().isOpen())
        return {};
    school_ = std::make_unique<SchoolConnection>(interrupt_);
    SchoolResult result = school_->open(config_.setting);
    if (result.ok()) {
        QSqlDatabase db = school_->database();
        result = SchoolSchema::Check(db);
        // A row counts as uploaded once the server says so; a server set to answer before its commit is
        // on disk could lose a batch in a crash after saying it, and the row would never be sent again.
        QSqlQuery durable(db);
        if (result.ok() && !durable.exec(QStringLiteral("SET synchronous_commit = on")))
            result = SchoolResult::Failure(QStringLiteral("Die Schul-Datenbank antwortet nicht: %1")
                                               .arg(durable.lastError().databaseText().trimmed()));
    }
    if (!result.ok())
        school_.reset();
    return result;
}

SchoolResult SchoolUploadWorker::pass(int &sent)
{
    sent = 0;
    // Until the first series is saved there is no record, nothing to send, and the upload must not make
    // an empty one.
    if (!QSqlDatabase::contains(localName_) && !QFileInfo(config_.recordFile).isFile())
        return {};
    if (SchoolResult local = openLocal(); !local.ok())
        return local;
    // A connection kept from an earlier pass may have died with a restart of the server; then a new one
    // gets its chance at once, and a refusal on a new connection is the server's answer.
    for (bool reused = school_ != nullptr;; reused = false) {
        if (SchoolResult school = openSchool(); !school.ok())
            return school;
        SchoolUpload upload(QSqlDatabase::database(localName_, false), school_->database(), config_.computer,
                            config_.schoolClass);
        int batchRows = 0;
        SchoolResult result = upload.run(batchRows);
        sent += batchRows;
        if (result.ok())
            return result;
        school_.reset();
        if (!reused)
            return result;
    }
}

SchoolResult SchoolUploadWorker::fetchPlans()
{
    if (config_.planFile.isEmpty() || config_.schoolClass.isEmpty())
        return {};
    if (SchoolResult school = openSchool(); !school.ok())
        return school;
    QSqlDatabase db = school_->database();
    // A pupils' login reads the plans of its own computers' classes: a computer that has not uploaded yet
    // claims its name first, so that a new one gets its class's plans before its first series.
    QSqlQuery claim(db);
    claim.prepare(QStringLiteral("SELECT pimo.mark_upload(?, ?)"));
    claim.addBindValue(config_.computer);
    claim.addBindValue(config_.schoolClass);
    if (!claim.exec()) {
        const SchoolResult refused = ClassReport::Refusal(claim);
        school_.reset();
        return refused;
    }
    QList<WorkPlan> plans;
    if (SchoolResult fetched = SchoolPlans::Fetch(db, config_.schoolClass, QDate::currentDate(), plans);
        !fetched.ok()) {
        school_.reset();
        return fetched;
    }
    if (!WorkPlans::Save(plans, config_.planFile))
        return SchoolResult::Failure(
            QStringLiteral("Die Arbeitspläne konnten auf diesem Computer nicht gespeichert werden (%1).")
                .arg(config_.planFile));
    return {};
}

QTimer *SchoolUploadWorker::timer()
{
    if (!retry_) {
        retry_ = new QTimer(this);
        retry_->setSingleShot(true);
        connect(retry_, &QTimer::timeout, this, &SchoolUploadWorker::upload);
    }
    return retry_;
}

void SchoolUploadWorker::uploadSoon()
{
    if (!timer()->isActive() || retry_->remainingTime() > RequestDelayMs)
        retry_->start(RequestDelayMs);
}

void SchoolUploadWorker::upload()
{
    timer()->stop();
    int sent = 0;
    SchoolResult result = pass(sent);
    if (result.ok())
        result = fetchPlans();
    if (result.ok()) {
        failures_ = 0;
        lastLogged_.clear();
    } else {
        ++failures_;
        retry_->start(RetrySeconds(failures_) * 1000);
        // Once per kind of problem, not at every retry.
        if (result.message() != lastLogged_) {
            qWarning("pimo: %s", qPrintable(result.forLog()));
            lastLogged_ = result.message();
        }
    }
    Q_EMIT passDone(sent, result.message());
}
