// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ButtonTexts.h"

#include <QPushButton>

namespace win {

// Looks up a fixed German text for a dialog box's standard button and writes it onto the box's
// buttons. An empty result from the lookup tells the caller to leave a button as it is.
QString ButtonText(QDialogButtonBox::StandardButton button)
{
    switch (button) {
    case QDialogButtonBox::Ok:
        return QStringLiteral("OK");
    case QDialogButtonBox::Cancel:
        return QStringLiteral("Abbrechen");
    case QDialogButtonBox::Close:
        return QStringLiteral("Schließen");
    case QDialogButtonBox::Help:
        return QStringLiteral("&Hilfe");
    case QDialogButtonBox::Yes:
        return QStringLiteral("&Ja");
    case QDialogButtonBox::No:
        return QStringLiteral("&Nein");
    default:
        // A button the program does not use keeps the text Qt gives it.
        return QString();
    }
}

void UseGermanTexts(QDialogButtonBox &box)
{
    for (QAbstractButton *button : box.buttons()) {
        // A button added by hand comes back as NoButton, falls to the default case and keeps its
        // text.
        const QString text = ButtonText(box.standardButton(button));
        if (!text.isEmpty())
            button->setText(text);
    }
}

} // namespace win
