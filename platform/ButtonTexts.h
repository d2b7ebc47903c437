// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialogButtonBox>
#include <QString>

namespace win {

// The German texts of the standard buttons, one spelling for every window of the program, whether or not
// Qt's German translation is loaded: "OK", "Abbrechen", "Schließen", "&Hilfe", "&Ja", "&Nein".
QString ButtonText(QDialogButtonBox::StandardButton button);
// Gives every standard button of the box its German text.
void UseGermanTexts(QDialogButtonBox &box);

} // namespace win
