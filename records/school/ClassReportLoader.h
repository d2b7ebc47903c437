// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/ClassFacts.h"
#include "records/school/ClassReport.h"
#include "records/school/SchoolThread.h"

#include <QObject>
#include <QString>

#include <memory>

// Reads a ClassReport and the ClassFacts in a thread of its own, so that the teacher's window answers while
// the server is slow, holds a lock or does not answer at all. One reading at a time; a new one or cancel()
// leaves the last to end by itself, its figures unused.
class ClassReportLoader : public QObject
{
    Q_OBJECT
public:
    explicit ClassReportLoader(QObject *parent = nullptr);
    // Never waits for the server: a reading still under way is cut off and left.
    ~ClassReportLoader() override;

    // setting: the teachers' login as SchoolConnection reads it; statementSeconds bounds each statement;
    // sureSeconds: the facts' bound of a sure answer.
    void start(const QString &setting, int statementSeconds, double sureSeconds);
    void cancel();
    bool loading() const { return thread_ != nullptr; }

Q_SIGNALS:
    // The figures, or the German sentence that says why there are none (problem not empty).
    void loaded(const ClassReport &report, const ClassFacts &facts, const QString &problem);

private:
    std::unique_ptr<SchoolThread> thread_;
};
