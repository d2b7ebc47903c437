// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/EqualDialog.h"

#include "platform/TFilterValidator.h"

#include <QFontMetrics>
#include <cstdlib>

namespace {
constexpr int LimitDigits = 2;
// What a window frame puts beside its caption: the icon and three buttons.
constexpr int kFrameButtons = 110;
} // namespace

EqualDialog::EqualDialog(QWidget *parent, qint16 &limit, qint16 &flag, int templateId)
    : TCenterDialog(parent, templateId), Flag(flag), Limit(limit)
{
    LimitText(LimitField, LimitDigits);
}

void EqualDialog::SetupWindow()
{
    // The caption ("Eingabe der Grenze") shown whole, not cut by a template narrower than it.
    QFont caption = font();
    caption.setBold(true);
    const int needed = QFontMetrics(caption).horizontalAdvance(windowTitle()) + kFrameButtons;
    if (width() < needed)
        setFixedWidth(needed);
    TCenterDialog::SetupWindow();
    Buffer = QString::number(Limit);
    SetValidator(LimitField, new win::TFilterValidator(QStringLiteral("0-9")));
    SetDlgItemText(LimitField, Buffer);
}

void EqualDialog::CmOk()
{
    // At most two characters count, and an empty field gives 0: "7" becomes 7, "123" becomes 12.
    Limit = qint16(std::atoi(GetDlgItemText(LimitField).left(LimitDigits).toLatin1().constData()));
    close();
}

void EqualDialog::CmCancel()
{
    // Limit keeps the value it came with; the caller tells cancel from OK by this 2, since CmOk
    // leaves Flag alone.
    Flag = 2;
    close();
}
