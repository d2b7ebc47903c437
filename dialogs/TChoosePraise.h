// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TCenterDialog.h"

#include <array>
#include <functional>

class Inits;
class QRadioButton;

// Chooses what rewards a perfect series: pictures, jokes, a random choice of the two, or nothing.
//   TChoosePraise(QWidget *parent, Inits &settings, int templateId, std::function<void(bool)> helpUsed)
// It opens on the stored kind and stores the choice itself through the settings object when OK closes it
// (result 1). A stored kind outside 0 to 3 shows no choice, and OK without one stores nothing; "Abbruch"
// stores nothing either.
class TChoosePraise : public TCenterDialog
{
    Q_OBJECT

public:
    // helpUsed receives the result of every help call, for the application's record that help is open.
    TChoosePraise(QWidget *parent, Inits &settings, int templateId, std::function<void(bool)> helpUsed);

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    void CmHelp();

    Inits &Settings;
    // The buttons of the kinds 0 to 3: "Bilder", "Witze", "Zufällig", "Keine".
    std::array<QRadioButton *, 4> Kinds;
    std::function<void(bool)> HelpUsed;
};
