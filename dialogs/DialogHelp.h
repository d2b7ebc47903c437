// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QDialogButtonBox;
class QWidget;

// Every help call of the program goes to this file.
inline const QString HelpFile = QStringLiteral("pimo.hlp");

// A dialog's help button: opens the help page of the context and hands the result to the application's
// help-used flag through the hook (none: nothing is told).
void OpenDialogHelp(QWidget *owner, unsigned long context, const std::function<void(bool)> &helpUsed);

// "Schließen" and "Hilfe" of a window that only shows: Escape and "Schließen" close it, "Hilfe" opens the
// page of the context.
QDialogButtonBox *CloseAndHelpButtons(QDialog *dialog, unsigned long context,
                                      std::function<void(bool)> helpUsed);
