// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TCenterDialog.h"
#include "platform/TDib.h"
#include "resources/ResourceIds.h"

#include <memory>

class IconButton;

// The wrong-answer dialog: a sad figure at its left edge and the choice between another try and the
// solution. Execute gives 1 for "&Nochmal" (also Enter) and 2 for "&Lösen" (also Escape).
class NotCorrect : public TCenterDialog
{
    Q_OBJECT

public:
    explicit NotCorrect(QWidget *parent, int templateId = res::IDD_NOTCORRECT);

protected:
    void Paint(win::TDC &dc, bool erase, const QRect &rect) override;

private:
    // The figure on the grey of three-dimensional dialogs, which this platform always has (997; 1111 is
    // the same figure on white).
    std::unique_ptr<win::TDib> FaceBitmap;
    IconButton *RetryButton;
    IconButton *SolveButton;
};
