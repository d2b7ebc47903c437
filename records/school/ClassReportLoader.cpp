// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassReportLoader.h"

#include <memory>

ClassReportLoader::ClassReportLoader(QObject *parent) : QObject(parent) {}

void ClassReportLoader::Start(const QString &setting, int statementSeconds, double sureSeconds)
{
    struct Figures
    {
        ClassReport Report;
        ClassFacts Facts;
    };
    const auto figures = std::make_shared<Figures>();
    // One reading's connection at a time: the last one's is replaced with the new one's.
    disconnect(&Task, &SchoolTask::Done, this, nullptr);
    connect(&Task, &SchoolTask::Done, this, [this, figures](const SchoolResult &result) {
        Q_EMIT Loaded(figures->Report, figures->Facts, result.Message());
    });
    Task.Start(setting, statementSeconds, [figures, sureSeconds](QSqlDatabase &db) {
        SchoolResult read = figures->Report.Load(db);
        return read.Ok() ? figures->Facts.Load(db, sureSeconds) : read;
    });
}
