// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QString>

class QWidget;

namespace win {

constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_ICONHAND = 0x0010;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONASTERISK = 0x0040;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows a modal message box and returns the button pressed (IDOK ...).
class MessageBoxes : public Seam<MessageBoxes>
{
public:
    virtual ~MessageBoxes() = default;
    virtual int show(QWidget *owner, const QString &text, const QString &caption, unsigned type) = 0;

    static MessageBoxes &real();
};

// The program's name, the caption of every message box that has none of its own.
QString ApplicationName();

// A null caption gives the program's name.
int MessageBox(QWidget *owner, const QString &text, const QString &caption = QString(),
               unsigned type = MB_OK);

} // namespace win
