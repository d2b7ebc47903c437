// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TCenterDialog.h"
#include "resources/ResourceIds.h"

// Asks for the limit of an exercise kind, up to two digits. OK writes the typed number into the caller's
// limit; "Abbruch" (or Escape) sets the caller's flag to 2 and leaves the limit. Either way the dialog ends
// with 2; a close of the window changes neither.
class EqualDialog : public TCenterDialog
{
    Q_OBJECT

public:
    // The field of the limit.
    static constexpr int LimitField = 9000;

    EqualDialog(QWidget *parent, qint16 &limit, qint16 &flag, int templateId = res::IDD_LIMIT);

protected:
    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;

private:
    qint16 &Flag;
    qint16 &Limit;
    QString Buffer;
};
