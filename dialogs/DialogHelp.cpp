// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogHelp.h"

#include "platform/ButtonTexts.h"
#include "platform/HelpSystem.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

// Opens a help page and tells the hook, if there is one, whether it opened. The Close and Help row
// goes through the same call and keeps its own copy of the hook for later clicks.
void OpenDialogHelp(QWidget *owner, unsigned long context, const std::function<void(bool)> &helpUsed)
{
    const bool opened = win::WinHelp(owner, HelpFile, win::HELP_CONTEXT, context);
    if (helpUsed)
        helpUsed(opened);
}

QDialogButtonBox *CloseAndHelpButtons(QDialog *dialog, unsigned long context,
                                      std::function<void(bool)> helpUsed)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help);
    win::UseGermanTexts(*buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // With the dialog as context the connection ends with it, so the captured pointer is not used
    // afterwards.
    QObject::connect(
        buttons, &QDialogButtonBox::helpRequested, dialog,
        [dialog, context, helpUsed = std::move(helpUsed)] { OpenDialogHelp(dialog, context, helpUsed); });
    return buttons;
}
