// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TChoosePraise.h"

#include "dialogs/DialogHelp.h"
#include "dialogs/SaveFailure.h"
#include "resources/ResourceIds.h"
#include "settings/Inits.h"

#include <QRadioButton>

namespace {
constexpr unsigned long HelpContext = commands::CM_REWARDKIND;
} // namespace

TChoosePraise::TChoosePraise(QWidget *parent, Inits &settings, int templateId,
                             std::function<void(bool)> helpUsed)
    : TCenterDialog(parent, templateId),
      Settings(settings), Kinds{ControlAs<QRadioButton>(124), ControlAs<QRadioButton>(103),
                                ControlAs<QRadioButton>(104), ControlAs<QRadioButton>(105)},
      HelpUsed(std::move(helpUsed))
{
    BindCommand(res::IDC_HELP, [this] { CmHelp(); });
}

void TChoosePraise::SetupWindow()
{
    TCenterDialog::SetupWindow();
    // Taken unsigned, so a negative kind falls outside the buttons as well.
    const auto kind = quint16(Settings.GetRewardKind());
    if (kind < Kinds.size() && Kinds[kind])
        Kinds[kind]->setChecked(true);
}

void TChoosePraise::CmOk()
{
    for (qint16 kind = 0; kind < qint16(Kinds.size()); ++kind) {
        // The choice stays in the dialog when it cannot be stored; the parent may try again or cancel.
        if (Kinds[kind] && Kinds[kind]->isChecked() &&
            !SaveFailure::Check(Settings.SetRewardKind(kind), this))
            return;
    }
    EndDialog(1);
}

void TChoosePraise::CmHelp()
{
    OpenDialogHelp(this, HelpContext, HelpUsed);
}
