// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBoxes.h"

namespace win {

// QMessageBox with German button texts.
class QtMessageBoxes : public MessageBoxes
{
public:
    int show(QWidget *owner, const QString &text, const QString &caption, unsigned type) override;
};

} // namespace win
