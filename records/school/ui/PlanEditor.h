// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/WorkPlan.h"
#include "records/school/KindTexts.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QSpinBox;

// "Neuer Plan...": a teacher's work plan for a class — its name, first and last day, and items of a kind
// (with its row or limit) and a number of series — sent to the school database through the teachers'
// login. The class's computers fetch it with their next upload.
class PlanEditor : public QDialog
{
    Q_OBJECT

public:
    PlanEditor(QWidget *parent, const QStringList &classes, const KindTexts &kindTexts);

    // The plan the controls describe.
    WorkPlan Plan() const;
    // Stores the plan; on failure says why in one sentence and returns false (the window stays open).
    [[nodiscard]] bool Send();

private:
    void addItem();

    QComboBox *class_;
    QLineEdit *title_;
    QDateEdit *from_;
    QDateEdit *until_;
    QComboBox *kind_;
    QSpinBox *limit_;
    QSpinBox *series_;
    QListWidget *items_;
    KindTexts kindTexts_;
};
