// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pimoAboutDlg.h"

#include "app/ProjectRCVersion.h"

namespace {
constexpr int IDC_VERSION = 22001;
constexpr int IDC_COPYRIGHT = 22002;
constexpr int IDC_SPECIALBUILD = 22003;
// The longest text put into a field. The word taken from the template has its own, shorter limit
// below.
constexpr int kTextLimit = 255;
constexpr int kTemplateTextLimit = 127;
} // namespace

// Only a reference to the module is kept, so it must outlive the dialog.
pimoAboutDlg::pimoAboutDlg(QWidget *parent, int templateId, const win::ResourceScript &module)
    : TCenterDialog(parent, templateId), Module(module)
{
}

// A field whose version entry is missing keeps the text of the dialog template.
void pimoAboutDlg::SetupWindow()
{
    TCenterDialog::SetupWindow();
    const ProjectRCVersion version(Module);
    const QString *name = nullptr;
    const QString *number = nullptr;
    // Both entries are needed, since they go into one line: the template's own word stands between
    // name and number, as in "Name Version 1.0".
    if (version.QueryProductName(name) && version.QueryProductVersion(number)) {
        const QString word = GetDlgItemText(IDC_VERSION).left(kTemplateTextLimit);
        SetDlgItemText(IDC_VERSION, QStringLiteral("%1 %2 %3").arg(*name, word, *number).left(kTextLimit));
    }
    const QString *text = nullptr;
    if (version.QueryLegalCopyright(text))
        SetDlgItemText(IDC_COPYRIGHT, text->left(kTextLimit));
    if (version.QuerySpecialBuild(text))
        SetDlgItemText(IDC_SPECIALBUILD, text->left(kTextLimit));
}
