// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/CsvTable.h"
#include "records/school/ClassFacts.h"
#include "records/school/ClassReport.h"

#include <QDialog>
#include <functional>

class FactOverviewPage;
class QComboBox;
class QLabel;
class QTableWidget;

// "Klasse...": the teacher's view of the school database, through the teachers' login of [Schule]:
// per child the share right at the first try for each kind, the exercises the class most often misses,
// and when each computer last uploaded; one class or all, and the children's figures as CSV.
class ClassView : public QDialog
{
    Q_OBJECT

public:
    ClassView(QWidget *parent, std::function<void(bool)> helpUsed);

    static constexpr unsigned long HelpContext = 7051;
    // The teacher waits for this, not a child; a large school's figures take a moment.
    static constexpr int StatementSeconds = 20;

    // Reads the figures from the school database; on failure the view says why and stays empty.
    // Returns whether it could read them.
    [[nodiscard]] bool load();
    // The children's figures of the class shown, as "Als CSV speichern..." writes them.
    CsvTable csv() const;
    FactOverviewPage *Facts() const { return facts_; }

private:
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
    QComboBox *classes_;
    QLabel *status_;
    QTableWidget *children_;
    QTableWidget *hardest_;
    QTableWidget *computers_;
    double sureSeconds_;
    FactOverviewPage *facts_;
};
