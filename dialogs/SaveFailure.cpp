// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SaveFailure.h"

#include "platform/MessageBoxes.h"

// Reports a failed settings write in one fixed wording and hands the result back, so callers can
// test it inline.
QString SaveFailure::Message()
{
    return QStringLiteral("Die Einstellung kann nicht in pimo.ini gespeichert werden.");
}

bool SaveFailure::Check(bool written, QWidget *parent)
{
    if (!written)
        win::MessageBox(parent, Message());
    return written;
}
