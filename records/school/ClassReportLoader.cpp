// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassReportLoader.h"

#include <memory>

ClassReportLoader::ClassReportLoader(QObject *parent) : QObject(parent) {}

void ClassReportLoader::start(const QString &setting, int statementSeconds, double sureSeconds)
{
    struct Figures
    {
        ClassReport report;
        ClassFacts facts;
    };
    const auto figures = std::make_shared<Figures>();
    // One reading's connection at a time: the last one's is replaced with the new one's.
    disconnect(&task_, &SchoolTask::done, this, nullptr);
    connect(&task_, &SchoolTask::done, this, [this, figures](const SchoolResult &result) {
        Q_EMIT loaded(figures->report, figures->facts, result.message());
    });
    task_.start(setting, statementSeconds, [figures, sureSeconds](QSqlDatabase &db) {
        SchoolResult read = figures->report.load(db);
        return read.ok() ? figures->facts.load(db, sureSeconds) : read;
    });
}
