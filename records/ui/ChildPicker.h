// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ChildProfile.h"

#include <QDialog>
#include <QList>

class QToolButton;

// "Wer übt heute?": one big button with name and picture for every child, and one to practise without
// a name. Arrow keys move between the buttons, Enter chooses, Escape practises without a name.
class ChildPicker : public QDialog
{
    Q_OBJECT

public:
    ChildPicker(const QList<ChildProfile> &children, QWidget *parent);

    // The child chosen; nothing for practice without a name.
    std::optional<ChildProfile> Chosen() const { return ChosenChild; }
    const QList<QToolButton *> &Buttons() const { return ChoiceButtons; }

protected:
    // The buttons' keys come here first, as a button would move the focus by itself otherwise.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MoveFocus(int step);

    QList<ChildProfile> Children;
    QList<QToolButton *> ChoiceButtons; // the children's, then "without a name"
    std::optional<ChildProfile> ChosenChild;
    int Columns;
};
