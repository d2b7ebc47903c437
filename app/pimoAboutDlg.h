// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TCenterDialog.h"

// The about box: product name, version and copyright line from the module's version information.
class pimoAboutDlg : public TCenterDialog
{
    Q_OBJECT

public:
    pimoAboutDlg(QWidget *parent, int templateId,
                 const win::ResourceScript &module = win::ResourceScript::application());

protected:
    void SetupWindow() override;

private:
    const win::ResourceScript &Module;
};
