// SPDX-License-Identifier: GPL-3.0-or-later
// TPraiseDialog(QWidget *parent, int templateId /* 99 */, std::function<void(bool)> helpUsed)
#pragma once

#include "platform/TDialog.h"

#include <functional>

// The parent's own praise texts of [Lobe]. The list box is the working copy: OK writes it back numbered
// from 1 in list order and Anzahl after them (keys above the new count stay; readers go by Anzahl), then
// ends through the close path with 2. "Abbruch" and the close box write nothing.
class TPraiseDialog : public win::TDialog
{
    Q_OBJECT

public:
    // A damaged Anzahl must not freeze the editor: no more texts than this are read.
    static constexpr int MaxPraises = 1000;

    // helpUsed receives the result of every help call, for the application's record that help is open.
    TPraiseDialog(QWidget *parent, int templateId, std::function<void(bool)> helpUsed);

protected:
    void SetupWindow() override;
    void CmOk() override;
    int EnterCommand(const QWidget *control) const override;

private:
    void CmDelete();
    void CmAdd();
    void CmHelp();

    std::function<void(bool)> HelpUsed;
};
