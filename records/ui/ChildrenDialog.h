// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ChildProfile.h"

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Kinder": the parent creates, renames and deletes children and gives each, if wanted, a picture and
// its own exercise count, colour and reward kind. Nothing is written before OK.
class ChildrenDialog : public QDialog
{
    Q_OBJECT

public:
    // helpUsed hears the result of the help button's call, as the settings dialogs report it.
    explicit ChildrenDialog(QWidget *parent, std::function<void(bool)> helpUsed = {});

    static constexpr unsigned long HelpContext = 6001;
    static constexpr int PictureSize = 64;

    QListWidget *List() const { return ChildList; }
    QLineEdit *NameField() const { return Name; }
    QComboBox *PictureBox() const { return Picture; }
    QSpinBox *CountBox() const { return Count; }
    QCheckBox *OwnCountBox() const { return OwnCount; }
    QCheckBox *OwnColourBox() const { return OwnColour; }
    QPushButton *ColourButton() const { return Colour; }
    QComboBox *RewardBox() const { return Reward; }
    QPushButton *NewButton() const { return New; }
    QPushButton *DeleteButton() const { return Delete; }
    // Checks and writes everything; the German reason when it could not.
    QString Apply();

    void accept() override;

private:
    struct Entry
    {
        ChildProfile Child; // number 0: new
        bool Changed = false;
    };

    void AddChild();
    void DeleteChild();
    void show(int row);
    void Edited();
    void ChooseColour();
    void ShowColour();
    Entry *Current();

    QList<Entry> Entries;
    QList<int> Deleted; // section numbers
    QListWidget *ChildList;
    QLineEdit *Name;
    QComboBox *Picture;
    QCheckBox *OwnCount;
    QSpinBox *Count;
    QCheckBox *OwnColour;
    QPushButton *Colour;
    QComboBox *Reward;
    QPushButton *New;
    QPushButton *Delete;
    bool Loading = false;
    std::function<void(bool)> HelpUsed;
};
