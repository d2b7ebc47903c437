// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/WorkPlan.h"
#include "records/school/KindTexts.h"
#include "records/school/SchoolTask.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Neuer Plan..." and "Ändern...": a teacher's work plan for a class — its name, first and last day, and
// items of a kind (with its row or limit) and a number of series — sent to the school database through the
// teachers' login. The class's computers fetch it with their next upload.
class PlanEditor : public QDialog
{
    Q_OBJECT

public:
    // A new plan.
    PlanEditor(QWidget *parent, const QStringList &classes, const KindTexts &kindTexts);
    // A change of the plan (its id stays).
    PlanEditor(QWidget *parent, const QStringList &classes, const KindTexts &kindTexts, const WorkPlan &plan);

    // The plan the controls describe.
    WorkPlan Plan() const;
    // Sends the plan in a thread of its own and returns at once; the window closes once the server has it.
    // What is missing or what went wrong it says in one sentence, and stays open.
    void Send();
    bool Sending() const { return Task.Running(); }

private:
    void AddItem(const WorkPlan::Item &item);
    void Sent(const SchoolResult &result);

    QComboBox *Class;
    QLineEdit *Title;
    QDateEdit *From;
    QDateEdit *Until;
    QComboBox *Kind;
    QSpinBox *Limit;
    QSpinBox *Series;
    QListWidget *Items;
    QPushButton *SendButton;
    KindTexts MenuTexts;
    QString PlanId;
    SchoolTask Task;
};
