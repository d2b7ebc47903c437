// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheets/Worksheet.h"
#include "worksheets/WorksheetRequest.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPagedPaintDevice;
class QPrinter;
class QSpinBox;

// "Arbeitsblatt...": a sheet of any exercise kind of the menus, printed or saved as PDF.
class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr unsigned long HelpContext = 7030;

    // helpUsed hears whether the help button opened the help.
    WorksheetDialog(QWidget *parent, std::function<void(bool)> helpUsed);

    // What the controls ask for.
    WorksheetRequest Request() const;
    // Where "Als PDF speichern..." proposes to save: arbeitsblatt-<kind>.pdf in the documents folder
    // (the home folder when there is none).
    QString ProposedFile() const;
    // Saves or prints the sheet the controls ask for; on failure tells the user why and returns false.
    bool SaveTo(const QString &path);
    bool PrintOn(QPrinter &printer);

private:
    void KindChanged();
    void Save();
    void Print();
    // The sheet, or nothing after telling the user why it cannot be made.
    std::optional<Worksheet> Sheet();

    QComboBox *Kind;
    QSpinBox *Limit;
    QSpinBox *Count;
    QLineEdit *Title;
    QCheckBox *NameAndDate;
    QCheckBox *AnswerKey;
    bool TitleEdited = false;
    quint32 Seed;
    std::function<void(bool)> HelpUsed;
};
