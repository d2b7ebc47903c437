// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TCenterDialog.h"
#include "resources/ResourceIds.h"

// Asks for a count of up to three digits: the exercises of a series, or the jokes in use. OK writes the
// typed number into the caller's value; "Abbruch" leaves it as it was. Either way the dialog ends with 2.
class InputCount : public TCenterDialog
{
    Q_OBJECT

public:
    InputCount(QWidget *parent, qint16 &value, int templateId = res::IDD_COUNT);

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    qint16 &Value;
    QString Buffer;
};
