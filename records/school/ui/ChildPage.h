// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/PaperReport.h"
#include "records/FactTable.h"
#include "records/school/ChildReport.h"
#include "records/school/KindTexts.h"
#include "records/school/SchoolTask.h"

#include <QDialog>
#include <functional>

class QLabel;
class FactOverviewPage;
class QPushButton;
class ReportTable;

// A child's page of the class view: every series with its date, kind and result, the exercises of the
// series chosen with what the child typed each time and the solution, the child's most missed ones, and
// its basic facts at a glance as the server keeps them.
class ChildPage : public QDialog
{
    Q_OBJECT

public:
    // childId empty: the practice without a name of that class.
    ChildPage(QWidget *parent, QString schoolClass, QString childId, const QString &name, KindTexts kindTexts,
              std::function<void(bool)> helpUsed);

    static constexpr unsigned long HelpContext = 7052;

    // Starts reading the child's record through the teachers' login in a thread of its own and returns at
    // once: the page says "Wird geladen..." meanwhile, and why on failure; loaded tells how it went.
    void Load();
    bool Loading() const { return Task.Running(); }
    // The page on paper: the most missed, every series with its exercises, then the fact grids.
    PaperReport Paper() const;

Q_SIGNALS:
    void Loaded(bool ok);

private:
    void ShowSeries(int row);
    void ShowRead(const SchoolResult &result, const ChildReport &report, const FactTable::Facts &facts);

    QString Class;
    QString ChildId;
    KindTexts MenuTexts;
    ChildReport Report;
    QLabel *Status;
    ReportTable *Series;
    ReportTable *Exercises;
    ReportTable *Missed;
    FactOverviewPage *Facts;
    QPushButton *Print = nullptr;
    QPushButton *Pdf = nullptr;
    SchoolTask Task;
};
