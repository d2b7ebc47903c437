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
    void load();
    bool loading() const { return loader_.loading(); }
    // The overview of the class shown, as "Als CSV speichern..." and pimo --export-class write it.
    CsvTable csv() const;
    // The overview of the class shown on paper, as "Drucken..." and "Als PDF speichern..." lay it out.
    PaperReport paper() const;
    FactOverviewPage *Facts() const { return facts_; }
    // Opens the page of the child in that line of the overview.
    void openChild(int row);
    // "Ändern..." and "Löschen..." of the plan in that line of the plans' tab.
    void changePlan(int row);
    void deletePlan(int row);
    // Whether the server is being asked which children are not sure of a fact.
    bool askingFact() const { return factTask_.running(); }

Q_SIGNALS:
    // Whether the figures could be read (false also when the teacher stopped waiting).
    void loadFinished(bool ok);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loaded(const ClassReport &report, const ClassFacts &facts, const QString &problem);
    void cancelLoad();
    void showClass();
    void fillChildren(const QString &schoolClass);
    void fillHardest(const QList<ClassReport::HardExercise> &rows);
    void fillComputers(const QList<ClassReport::Computer> &rows);
    void fillPlans(const QList<SchoolPlans::PlanProgress> &plans);
    void saveCsv();
    // The class chosen: null for all.
    QString chosenClass() const;
    void showNotSure(const Fact &fact);
    // The plan of a line of the plans' tab; none when the line has none.
    std::optional<WorkPlan> planOf(int row) const;

    std::function<void(bool)> helpUsed_;
    KindTexts kindTexts_;
    ClassReport report_;
    ClassFacts classFacts_;
    ClassReportLoader loader_;
    // The teacher's other questions and changes, each in a thread of its own as the loading is.
    SchoolTask factTask_;
    SchoolTask planTask_;
    QComboBox *classes_;
    QLabel *status_;
    QPushButton *cancel_;
    QPushButton *retry_;
    QPushButton *csv_;
    QPushButton *print_;
    QPushButton *pdf_;
    QPushButton *changePlan_;
    QPushButton *deletePlan_;
    ReportTable *children_;
    ReportTable *hardest_;
    ReportTable *computers_;
    ReportTable *plans_;
    double sureSeconds_;
    FactOverviewPage *facts_;
};
