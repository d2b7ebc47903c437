// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogHelp.h"

#include "platform/HelpSystem.h"

void OpenDialogHelp(QWidget *owner, unsigned long context, const std::function<void(bool)> &helpUsed)
{
    // The result is passed on even when help did not open, so the hook can receive false.
    const bool opened = win::WinHelp(owner, HelpFile, win::HELP_CONTEXT, context);
    if (helpUsed)
        helpUsed(opened);
}
