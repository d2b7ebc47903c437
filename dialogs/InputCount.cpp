// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/InputCount.h"

#include "platform/TFilterValidator.h"

#include <cstdlib>

namespace {
constexpr int CountField = 9001;
constexpr int CountDigits = 3;
} // namespace

InputCount::InputCount(QWidget *parent, qint16 &value, int templateId)
    : TCenterDialog(parent, templateId), Value(value)
{
    LimitText(CountField, CountDigits);
}

void InputCount::SetupWindow()
{
    Buffer = QString::number(Value);
    TCenterDialog::SetupWindow();
    SetValidator(CountField, new win::TFilterValidator(QStringLiteral("0-9")));
    // The whole number is shown, even one longer than the field takes (a hand-edited settings file).
    SetDlgItemText(CountField, Buffer);
}

void InputCount::CmOk()
{
    Value = qint16(std::atoi(GetDlgItemText(CountField).left(CountDigits).toLatin1().constData()));
    // Ends through the close path: result 2, as after "Abbruch"; the caller looks at the value only.
    close();
}
