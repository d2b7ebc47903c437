// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TStatusBar.h"

namespace win {

TStatusBar::TStatusBar(QWidget *parent, const QFont &gadgetFont) : QStatusBar(parent)
{
    setFont(gadgetFont);
    setSizeGripEnabled(false);
    // The gadgets draw their own borders.
    setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
}

void TStatusBar::Insert(TGadget *gadget)
{
    gadget->setFont(font());
    addPermanentWidget(gadget);
    gadgets_.append(gadget);
}

} // namespace win
