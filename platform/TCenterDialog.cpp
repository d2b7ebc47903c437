// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TCenterDialog.h"

#include "platform/ScreenMetrics.h"

TCenterDialog::TCenterDialog(QWidget *parent, int templateId) : TDialog(parent, templateId) {}

TCenterDialog::TCenterDialog(QWidget *parent, const win::DialogTemplate &dialogTemplate)
    : TDialog(parent, dialogTemplate)
{
}

void TCenterDialog::SetupWindow()
{
    TDialog::SetupWindow();
    const QRect frame = frameGeometry();
    // 16-bit arithmetic, truncating towards zero: a dialog larger than the screen gets a negative place.
    const qint16 w = qint16(frame.width());
    const qint16 h = qint16(frame.height());
    const qint16 x = qint16((win::GetSystemMetrics(win::SM_CXSCREEN) - w) / 2);
    const qint16 y = qint16((win::GetSystemMetrics(win::SM_CYSCREEN) - h) / 2);
    move(x, y);
}
