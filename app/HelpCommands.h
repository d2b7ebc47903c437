// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class pimoApp;

// The commands of the help menu: the help file's contents and help on using help.
class HelpCommands
{
public:
    explicit HelpCommands(pimoApp &app);

private:
    void CmHelpContents();
    void CmHelpOnHelp();

    pimoApp &App;
};
