// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBoxes.h"

#include "platform/QtMessageBoxes.h"

namespace win {

// Sends each message box to whatever MessageBoxes::current() returns; real() offers the Qt one,
// made on first use.
MessageBoxes &MessageBoxes::real()
{
    static QtMessageBoxes boxes;
    return boxes;
}

QString ApplicationName()
{
    return QStringLiteral("Pimo für Windows V1.75");
}

int MessageBox(QWidget *owner, const QString &text, const QString &caption, unsigned type)
{
    // Only a null caption is replaced; an empty one stays empty.
    return MessageBoxes::current().show(owner, text, caption.isNull() ? ApplicationName() : caption, type);
}

} // namespace win
