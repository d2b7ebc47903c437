// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TSoundDialog.h"

#include <QCheckBox>

// Shows the caller's flag in a check box at setup and writes it back on OK; without the box, OK
// stores 0.
TSoundDialog::TSoundDialog(QWidget *parent, qint16 &soundOn, int templateId)
    : TCenterDialog(parent, templateId), SoundOn(soundOn), Switch(ControlAs<QCheckBox>(101))
{
}

void TSoundDialog::SetupWindow()
{
    TCenterDialog::SetupWindow();
    if (Switch)
        Switch->setChecked(SoundOn != 0);
}

void TSoundDialog::CmOk()
{
    SoundOn = Switch && Switch->isChecked() ? 1 : 0;
    EndDialog(1);
}
