// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/CsvTable.h"
#include "records/school/ClassFacts.h"
#include "records/school/ClassReport.h"
#include "records/school/ClassReportLoader.h"

#include <QDialog>
#include <functional>

class FactOverviewPage;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Klasse...": the teacher's view of the school database, through the teachers' login of [Schule]:
// per child the share right at the first try for each kind, the exercises the class most often misses,
// and each computer with its login, its last upload and the rows that do not count; one class or all, and
// the children's figures as CSV. The figures are read in a thread of their own: the window answers all
// the while, says "Wird geladen..." and can stop waiting.
class ClassView : public QDialog
{
    Q_OBJECT

public:
    ClassView(QWidget *parent, std::function<void(bool)> helpUsed);

    static constexpr unsigned long HelpContext = 7051;
    // The teacher waits for this, not a child; a large school's figures take a moment.
    static constexpr int StatementSeconds = 20;

    // Starts reading the figures from the school database and returns at once; loadFinished tells how it
    // went. On failure the view says why and stays empty.
    void load();
    bool loading() const { return loader_.loading(); }
    // The children's figures of the class shown, as "Als CSV speichern..." writes them.
    CsvTable csv() const;
    FactOverviewPage *Facts() const { return facts_; }

Q_SIGNALS:
    // Whether the figures could be read (false also when the teacher stopped waiting).
    void loadFinished(bool ok);

private:
    void loaded(const ClassReport &report, const ClassFacts &facts, const QString &problem);
    void cancelLoad();
    void showClass();
    void fillChildren(const QList<ClassReport::ChildKind> &rows);
    void fillHardest(const QList<ClassReport::HardExercise> &rows);
    void fillComputers(const QList<ClassReport::Computer> &rows);
    void saveCsv();
    // The class chosen: null for all.
    QString chosenClass() const;
    void showNotSure(const Fact &fact);

    std::function<void(bool)> helpUsed_;
    ClassReport report_;
    ClassFacts classFacts_;
    ClassReportLoader loader_;
    QComboBox *classes_;
    QLabel *status_;
    QPushButton *cancel_;
    QTableWidget *children_;
    QTableWidget *hardest_;
    QTableWidget *computers_;
    double sureSeconds_;
    FactOverviewPage *facts_;
};
