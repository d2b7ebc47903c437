// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class pimoApp;

// The commands of the menus "=" and "&Hilfe": clock and calculator, the manual, the help file's
// contents and help on using help, the contact dialog and the about box.
class HelpCommands
{
public:
    explicit HelpCommands(pimoApp &app);

private:
    void CmClock();
    void CmCalculator();
    void CmManual();
    void CmHelpContents();
    void CmHelpOnHelp();
    void CmContact();
    void CmAbout();

    pimoApp &App;
};
