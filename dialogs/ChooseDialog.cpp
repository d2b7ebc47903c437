// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ChooseDialog.h"

#include "dialogs/DialogHelp.h"
#include "resources/ResourceIds.h"

#include <QListWidget>

namespace {
constexpr int PictureList = 9003;
constexpr unsigned long HelpContext = commands::CM_BACKGROUND;
} // namespace

// Data refers to the caller's object, which must outlive the dialog. It fills the list at setup
// and is changed here only on OK.
ChooseDialog::ChooseDialog(QWidget *parent, win::TListBoxData &data, int templateId,
                           std::function<void(bool)> helpUsed)
    : TCenterDialog(parent, templateId), Data(data), HelpUsed(std::move(helpUsed))
{
    BindCommand(res::IDC_HELP, [this] { CmHelp(); });
}

void ChooseDialog::SetupWindow()
{
    if (auto *list = ControlAs<QListWidget>(PictureList))
        Data.TransferTo(*list);
    TCenterDialog::SetupWindow();
}

void ChooseDialog::CmOk()
{
    // Read before the base class handles OK, so that Data holds the choice by then. Without such a
    // list Data stays as it was.
    if (const auto *list = ControlAs<QListWidget>(PictureList))
        Data.TransferFrom(*list);
    TCenterDialog::CmOk();
}

void ChooseDialog::CmHelp()
{
    OpenDialogHelp(this, HelpContext, HelpUsed);
}
