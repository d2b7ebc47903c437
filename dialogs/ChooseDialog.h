// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TCenterDialog.h"
#include "platform/TListBoxData.h"

#include <functional>

// Lets the user pick the background picture from the list data: the list box shows the names sorted, and
// "&Installieren" (result 1) writes the list back in that order with the picked name selected.
class ChooseDialog : public TCenterDialog
{
    Q_OBJECT

public:
    // helpUsed receives the result of every help call, for the application's record that help is open.
    ChooseDialog(QWidget *parent, win::TListBoxData &data, int templateId,
                 std::function<void(bool)> helpUsed);

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    void CmHelp();

    win::TListBoxData &Data;
    std::function<void(bool)> HelpUsed;
};
