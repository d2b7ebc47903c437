// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/ClassFacts.h"
#include "records/school/ClassReport.h"
#include "records/school/SchoolTask.h"

#include <QObject>
#include <QString>

// Reads a ClassReport and the ClassFacts in a thread of its own (SchoolTask), so that the teacher's window
// answers while the server is slow, holds a lock or does not answer at all. One reading at a time; a new
// one or cancel() leaves the last to end by itself, its figures unused.
class ClassReportLoader : public QObject
{
    Q_OBJECT
public:
    explicit ClassReportLoader(QObject *parent = nullptr);

    // setting: the teachers' login as SchoolConnection reads it; statementSeconds bounds each statement;
    // sureSeconds: the facts' bound of a sure answer.
    void Start(const QString &setting, int statementSeconds, double sureSeconds);
    void Cancel() { Task.Cancel(); }
    bool Loading() const { return Task.Running(); }

Q_SIGNALS:
    // The figures, or the German sentence that says why there are none (problem not empty).
    void Loaded(const ClassReport &report, const ClassFacts &facts, const QString &problem);

private:
    SchoolTask Task;
};
