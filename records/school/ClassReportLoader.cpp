// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassReportLoader.h"

#include "records/school/SchoolConnection.h"

#include <QThread>

ClassReportLoader::ClassReportLoader(QObject *parent) : QObject(parent) {}

ClassReportLoader::~ClassReportLoader()
{
    cancel();
}

void ClassReportLoader::start(const QString &setting, int statementSeconds, double sureSeconds)
{
    cancel();
    struct Outcome
    {
        ClassReport report;
        ClassFacts facts;
        SchoolResult result;
    };
    const auto outcome = std::make_shared<Outcome>();
    const auto interrupt = std::make_shared<SchoolInterrupt>();
    QThread *thread = QThread::create([outcome, interrupt, setting, statementSeconds, sureSeconds] {
        SchoolConnection connection(interrupt);
        outcome->result = connection.open(setting, statementSeconds);
        if (outcome->result.ok()) {
            QSqlDatabase db = connection.database();
            outcome->result = outcome->report.load(db);
            if (outcome->result.ok())
                outcome->result = outcome->facts.load(db, sureSeconds);
        }
        // The teacher reads the cause; the server's own words are for whoever looks after it.
        if (!outcome->result.detail().isEmpty())
            qWarning("pimo: %s", qPrintable(outcome->result.forLog()));
    });
    thread->setObjectName(QStringLiteral("pimo-class-view"));
    // Queued to this thread; a reading cancelled meanwhile is no longer thread_'s and is ignored.
    connect(thread, &QThread::finished, this, [this, thread, outcome] {
        if (!thread_ || thread_->thread() != thread)
            return;
        thread_.reset();
        Q_EMIT loaded(outcome->report, outcome->facts, outcome->result.message());
    });
    thread_ = std::make_unique<SchoolThread>(thread, interrupt);
    thread->start();
}

void ClassReportLoader::cancel()
{
    if (thread_) {
        (void)thread_->finish(0); // ended or left to end by itself: either way its figures are not used
        thread_.reset();
    }
}
