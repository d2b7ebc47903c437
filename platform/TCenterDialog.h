// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDialog.h"

// A dialog that opens in the middle of the screen, whatever its parent's position.
class TCenterDialog : public win::TDialog
{
    Q_OBJECT

public:
    TCenterDialog(QWidget *parent, int templateId);
    TCenterDialog(QWidget *parent, const win::DialogTemplate &dialogTemplate);

protected:
    void SetupWindow() override;
};
