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

    QListWidget *List() const { return m_list; }
    QLineEdit *NameField() const { return m_name; }
    QComboBox *PictureBox() const { return m_picture; }
    QSpinBox *CountBox() const { return m_count; }
    QCheckBox *OwnCountBox() const { return m_ownCount; }
    QCheckBox *OwnColourBox() const { return m_ownColour; }
    QPushButton *ColourButton() const { return m_colour; }
    QComboBox *RewardBox() const { return m_reward; }
    QPushButton *NewButton() const { return m_new; }
    QPushButton *DeleteButton() const { return m_delete; }
    // Checks and writes everything; the German reason when it could not.
    QString Apply();

    void accept() override;

private:
    struct Entry
    {
        ChildProfile child; // number 0: new
        bool changed = false;
    };

    void addChild();
    void deleteChild();
    void show(int row);
    void edited();
    void chooseColour();
    void showColour();
    Entry *current();

    QList<Entry> m_entries;
    QList<int> m_deleted; // section numbers
    QListWidget *m_list;
    QLineEdit *m_name;
    QComboBox *m_picture;
    QCheckBox *m_ownCount;
    QSpinBox *m_count;
    QCheckBox *m_ownColour;
    QPushButton *m_colour;
    QComboBox *m_reward;
    QPushButton *m_new;
    QPushButton *m_delete;
    bool m_loading = false;
    std::function<void(bool)> m_helpUsed;
};
