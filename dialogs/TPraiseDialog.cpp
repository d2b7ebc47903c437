// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TPraiseDialog.h"

#include "dialogs/DialogHelp.h"
#include "platform/MessageBoxes.h"
#include "resources/ResourceIds.h"
#include "settings/Profile.h"

#include <QListWidget>

namespace {
constexpr int PraiseList = 101;
constexpr int NewPraiseFrame = 102;
constexpr int NewPraise = 103;
constexpr int AddButton = 104;
constexpr int DeleteButton = 105;
constexpr int NewPraiseLength = 34;
constexpr unsigned long HelpContext = 4;
} // namespace

TPraiseDialog::TPraiseDialog(QWidget *parent, int templateId, std::function<void(bool)> helpUsed)
    : TDialog(parent, templateId), HelpUsed(std::move(helpUsed))
{
    BindCommand(DeleteButton, [this] { CmDelete(); });
    BindCommand(AddButton, [this] { CmAdd(); });
    BindCommand(res::IDC_HELP, [this] { CmHelp(); });
}

void TPraiseDialog::SetupWindow()
{
    TDialog::SetupWindow();
    LimitText(NewPraise, NewPraiseLength);
    const int count = settings::Profile::Read(settings::key::PraiseCount);
    auto *list = ControlAs<QListWidget>(PraiseList);
    for (int i = 1; i <= qMin(count, MaxPraises); ++i)
        list->addItem(settings::Profile::Read(settings::key::Praise, i));
    if (count > MaxPraises)
        win::MessageBox(this, QStringLiteral("In pimo.ini stehen %1 Lobe. Gezeigt werden nur die ersten %2, "
                                             "und nur diese speichert OK.")
                                  .arg(count)
                                  .arg(MaxPraises));
}

void TPraiseDialog::CmDelete()
{
    // Without a selection nothing is deleted; the row that moves up stays unselected, so a second
    // press does not take it along by mistake.
    auto *list = ControlAs<QListWidget>(PraiseList);
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    delete list->takeItem(list->row(selected.first()));
    list->clearSelection();
}

void TPraiseDialog::CmAdd()
{
    auto *list = ControlAs<QListWidget>(PraiseList);
    list->addItem(GetDlgItemText(NewPraise).left(NewPraiseLength));
    list->setCurrentRow(list->count() - 1);
    SetDlgItemText(NewPraise, QString());
}

int TPraiseDialog::EnterCommand(const QWidget *control) const
{
    // Enter under "Neues Lob" adds what was typed there, as "Hinzufügen" does, instead of closing.
    return control == Control(NewPraise) ? AddButton : TDialog::EnterCommand(control);
}

void TPraiseDialog::CmOk()
{
    // A text typed but not yet added is not thrown away.
    if (!GetDlgItemText(NewPraise).isEmpty())
        CmAdd();
    const auto *list = ControlAs<QListWidget>(PraiseList);
    const int count = list->count();
    bool written = true;
    for (int i = 1; i <= count && written; ++i)
        written = settings::Profile::Write(settings::key::Praise, i, list->item(i - 1)->text());
    if (written)
        written = settings::Profile::Write(settings::key::PraiseCount, count);
    if (!written) {
        // The list stays open, so nothing typed is lost; the parent may try again or cancel.
        win::MessageBox(this, QStringLiteral("Die Lobe können nicht in pimo.ini gespeichert werden."));
        return;
    }
    // The close path ends the dialog with 2; the caller does not look at the result.
    close();
}

void TPraiseDialog::CmHelp()
{
    OpenDialogHelp(this, HelpContext, HelpUsed);
}
