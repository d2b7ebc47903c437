// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheets/Worksheet.h"
#include "worksheets/WorksheetRequest.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPrinter;
class QSpinBox;

// "Arbeitsblatt...": a sheet of any exercise kind of the menus, or one made for a child of the exercises it
// missed most often, previewed, printed or saved as PDF. The dialog stays open for the next sheet and
// remembers the last kind, limit and count.
class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr unsigned long HelpContext = 7030;

    // helpUsed hears whether the help button opened the help.
    WorksheetDialog(QWidget *parent, std::function<void(bool)> helpUsed);

    // What the controls ask for.
    WorksheetRequest Request() const;
    // Where "Als PDF speichern..." proposes to save: the sheet's title as a file name
    // ("Einmaleins-mit-7.pdf") in the documents folder (the home folder when there is none).
    QString ProposedFile() const;
    // Saves or prints the sheet the controls ask for and keeps kind, limit and count for the next time;
    // on failure tells the user why and returns false. The dialog stays open either way.
    bool SaveTo(const QString &path);
    bool PrintOn(QPrinter &printer);

private:
    void KindChanged();
    void ChildChanged();
    void Save();
    void Print();
    void Preview();
    // Keeps kind, limit and count for the next time, and says what was done.
    void Done(const QString &what);
    // The sheet, or nothing after telling the user why it cannot be made.
    std::optional<Worksheet> Sheet();

    QComboBox *Kind;
    QLabel *LimitLabel;
    QSpinBox *Limit;
    QSpinBox *Count;
    QLineEdit *Title;
    QCheckBox *NameAndDate;
    QCheckBox *AnswerKey;
    QComboBox *Child;
    QLabel *Status;
    bool TitleEdited = false;
    quint32 Seed;
    std::function<void(bool)> HelpUsed;
};
