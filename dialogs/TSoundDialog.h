// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TCenterDialog.h"
#include "resources/ResourceIds.h"

class QCheckBox;

// Switches the sounds of the series on or off in the caller's flag (nonzero means on).
//   TSoundDialog(QWidget *parent, qint16 &soundOn, int templateId = 8505)
// OK sets the flag to 1 or 0 from the check box and ends with 1; "Abbruch" leaves it as it was. The caller
// stores the flag either way.
class TSoundDialog : public TCenterDialog
{
    Q_OBJECT

public:
    TSoundDialog(QWidget *parent, qint16 &soundOn, int templateId = res::IDD_SOUND);

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    qint16 &SoundOn;
    QCheckBox *Switch;
};
