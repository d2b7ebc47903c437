// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/PaperReport.h"
#include "records/CsvTable.h"
#include "records/school/ClassFacts.h"
#include "records/school/ClassReport.h"
#include "records/school/ClassReportLoader.h"
#include "records/school/KindTexts.h"
#include "records/school/SchoolTask.h"

#include <QDialog>
#include <functional>
#include <optional>

class FactOverviewPage;
class QComboBox;
class QLabel;
class QPushButton;
class ReportTable;

// "Klassen...": the teacher's view of the school database, through the teachers' login of [Schule]:
// per child the share right at the first try for each kind (weak ones marked), the exercises the class
// most often misses, and when each computer last uploaded; one class or all, each child's own page, and
// the overview as CSV.
class ClassView : public QDialog
{
    Q_OBJECT

public:
    ClassView(QWidget *parent, std::function<void(bool)> helpUsed);

    static constexpr unsigned long HelpContext = 7051;
    // The teacher waits for this, not a child; a large school's figures take a moment.
    static constexpr int StatementSeconds = 20;
    // Where a child's line keeps its class and id.
    static constexpr int ClassRole = Qt::UserRole + 1;
    static constexpr int ChildRole = Qt::UserRole + 2;
    // What a cell sorts by: its share, so that "9 %" comes before "60 %".
    static constexpr int SortRole = Qt::UserRole + 3;
    // Where a line of the plans' tab keeps its plan's id.
    static constexpr int PlanRole = Qt::UserRole + 4;

    // Starts reading the school's figures through the teachers' login in a thread of their own and
    // returns at once: the window says "Wird geladen..." and can stop waiting. loadFinished tells how it
    // went; on failure the view says why in one sentence, offers "Erneut versuchen" and keeps export
    // disabled.
    void Load();
    bool Loading() const { return Loader.Loading(); }
    // The overview of the class shown, as "Als CSV speichern..." and pimo --export-class write it.
    CsvTable Csv() const;
    // The overview of the class shown on paper, as "Drucken..." and "Als PDF speichern..." lay it out.
    PaperReport Paper() const;
    FactOverviewPage *Facts() const { return FactsPage; }
    // Opens the page of the child in that line of the overview.
    void OpenChild(int row);
    // "Ändern..." and "Löschen..." of the plan in that line of the plans' tab.
    void ChangePlan(int row);
    void DeletePlan(int row);
    // Whether the server is being asked which children are not sure of a fact.
    bool AskingFact() const { return FactTask.Running(); }

Q_SIGNALS:
    // Whether the figures could be read (false also when the teacher stopped waiting).
    void LoadFinished(bool ok);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Loaded(const ClassReport &report, const ClassFacts &facts, const QString &problem);
    void CancelLoad();
    void ShowClass();
    void FillChildren(const QString &schoolClass);
    void FillHardest(const QList<ClassReport::HardExercise> &rows);
    void FillComputers(const QList<ClassReport::Computer> &rows);
    void FillPlans(const QList<SchoolPlans::PlanProgress> &plans);
    void SaveCsv();
    // The class chosen: null for all.
    QString ChosenClass() const;
    void ShowNotSure(const Fact &fact);
    // The plan of a line of the plans' tab; none when the line has none.
    std::optional<WorkPlan> PlanOf(int row) const;

    std::function<void(bool)> HelpUsed;
    KindTexts MenuTexts;
    ClassReport Report;
    ClassFacts FactFigures;
    ClassReportLoader Loader;
    // The teacher's other questions and changes, each in a thread of its own as the loading is.
    SchoolTask FactTask;
    SchoolTask PlanTask;
    QComboBox *Classes;
    QLabel *Status;
    QPushButton *Cancel;
    QPushButton *Retry;
    QPushButton *SaveCsvButton;
    QPushButton *Print;
    QPushButton *Pdf;
    QPushButton *ChangePlanButton;
    QPushButton *DeletePlanButton;
    ReportTable *Children;
    ReportTable *Hardest;
    ReportTable *Computers;
    ReportTable *Plans;
    double SureSeconds;
    FactOverviewPage *FactsPage;
};
