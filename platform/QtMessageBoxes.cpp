// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtMessageBoxes.h"
#include "platform/ButtonTexts.h"

#include <QMessageBox>
#include <QPushButton>

namespace win {

namespace {

// Turns the MB_ flags into a QMessageBox, runs it and maps the clicked button back to an ID code.
// The icon sits in the second hex digit of the type and the button set in the lowest: MB_YESNO |
// MB_ICONQUESTION is 0x0024, which splits into 0x0020 here and 0x0004 in show().
QMessageBox::Icon iconFor(unsigned type)
{
    switch (type & 0x00F0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int QtMessageBoxes::show(QWidget *owner, const QString &text, const QString &caption, unsigned type)
{
    QMessageBox box(iconFor(type), caption, text, QMessageBox::NoButton, owner);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *yes = nullptr;
    switch (type & 0x000F) {
    case MB_OKCANCEL:
        ok = box.addButton(ButtonText(QDialogButtonBox::Ok), QMessageBox::AcceptRole);
        cancel = box.addButton(ButtonText(QDialogButtonBox::Cancel), QMessageBox::RejectRole);
        break;
    case MB_YESNO:
        yes = box.addButton(ButtonText(QDialogButtonBox::Yes), QMessageBox::YesRole);
        box.addButton(ButtonText(QDialogButtonBox::No), QMessageBox::NoRole);
        break;
    default:
        ok = box.addButton(ButtonText(QDialogButtonBox::Ok), QMessageBox::AcceptRole);
        break;
    }
    box.exec();
    // Any outcome other than a click on Yes counts as No.
    if (yes)
        return box.clickedButton() == yes ? IDYES : IDNO;
    // IDCANCEL needs a Cancel button to exist; a box with OK alone returns IDOK however it is
    // closed.
    if (cancel && box.clickedButton() != ok)
        return IDCANCEL;
    return IDOK;
}

} // namespace win
