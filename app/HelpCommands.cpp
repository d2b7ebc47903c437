// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpCommands.h"

#include "app/pimoApp.h"
#include "platform/HelpSystem.h"

namespace {
constexpr int CM_HELPCONTENTS = 2001;
constexpr int CM_HELPUSING = 2002;
const QString HelpFile = QStringLiteral("pimo.hlp");
} // namespace

HelpCommands::HelpCommands(pimoApp &app) : App(app)
{
    App.BindCommand(CM_HELPCONTENTS, [this] { CmHelpContents(); });
    App.BindCommand(CM_HELPUSING, [this] { CmHelpOnHelp(); });
}

void HelpCommands::CmHelpContents()
{
    App.SetHelpUsed(win::WinHelp(App.GetMainWindow(), HelpFile, win::HELP_CONTENTS, 0));
}

void HelpCommands::CmHelpOnHelp()
{
    App.SetHelpUsed(win::WinHelp(App.GetMainWindow(), HelpFile, win::HELP_HELPONHELP, 0));
}
