// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpCommands.h"

#include "app/pimoAboutDlg.h"
#include "app/pimoApp.h"
#include "dialogs/DialogHelp.h"
#include "platform/HelpSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/TCenterDialog.h"
#include "platform/exec.h"
#include "resources/ResourceIds.h"

namespace {
using namespace commands;
} // namespace

// Binds the commands for the clock, the calculator, the manual, the help pages and two dialogs.
// Other programs start through WinExec(), help pages open through WinHelp(), and the dialogs live
// only for the length of their command. The bound functions hold a pointer to this object, so it
// must exist as long as App can call them.
HelpCommands::HelpCommands(pimoApp &app) : App(app)
{
    App.BindCommand(CM_CLOCK, [this] { CmClock(); });
    App.BindCommand(CM_CALCULATOR, [this] { CmCalculator(); });
    App.BindCommand(CM_MANUAL, [this] { CmManual(); });
    App.BindCommand(CM_HELPCONTENTS, [this] { CmHelpContents(); });
    App.BindCommand(CM_HELPUSING, [this] { CmHelpOnHelp(); });
    App.BindCommand(CM_CONTACT, [this] { CmContact(); });
    App.BindCommand(CM_ABOUT, [this] { CmAbout(); });
}

void HelpCommands::CmClock()
{
    // Only a program that was not found brings up a message; any other result is passed over.
    if (win::WinExec(QStringLiteral("aclock"), win::SW_SHOWNORMAL) == win::ERROR_FILE_NOT_FOUND)
        win::MessageBox(App.GetMainWindow(), QStringLiteral("Kann ACLOCK.EXE nicht finden"), QString(),
                        win::MB_OK);
}

void HelpCommands::CmCalculator()
{
    if (win::WinExec(QStringLiteral("wcalc.exe"), win::SW_SHOWNORMAL) == win::ERROR_FILE_NOT_FOUND)
        win::MessageBox(App.GetMainWindow(), QStringLiteral("Kann Datei WCALC.EXE nicht finden"), QString(),
                        win::MB_OK);
}

void HelpCommands::CmManual()
{
    // Program and document go in one command line, so the manual is opened straight away.
    win::WinExec(QStringLiteral("Write pimo.wri"), win::SW_SHOWNORMAL);
}

void HelpCommands::CmHelpContents()
{
    // App is given WinHelp's own result and not a fixed true, so a failed call is not reported as
    // a successful one.
    App.SetHelpUsed(win::WinHelp(App.GetMainWindow(), HelpFile, win::HELP_CONTENTS, 0));
}

void HelpCommands::CmHelpOnHelp()
{
    App.SetHelpUsed(win::WinHelp(App.GetMainWindow(), HelpFile, win::HELP_HELPONHELP, 0));
}

void HelpCommands::CmContact()
{
    // Built on the stack with the main window as its parent, so the dialog is gone when the
    // command returns.
    TCenterDialog dialog(App.GetMainWindow(), res::IDD_CONTACT);
    dialog.Execute();
}

void HelpCommands::CmAbout()
{
    pimoAboutDlg dialog(App.GetMainWindow(), res::IDD_ABOUT);
    dialog.Execute();
}
