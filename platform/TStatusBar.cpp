// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TStatusBar.h"

#include <QPainter>
#include <QStyleOption>

namespace win {

TStatusBar::TStatusBar(QWidget *parent, const QFont &gadgetFont) : QStatusBar(parent)
{
    setFont(gadgetFont);
    setSizeGripEnabled(false);
}

void TStatusBar::paintEvent(QPaintEvent *)
{
    // The gadgets draw their own borders, so the style's frame around each item is left out. (A style
    // sheet would do the same, at the cost of a style sheet engine in every start.)
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    const QString message = currentMessage();
    if (message.isEmpty())
        return;
    // Left of the first gadget, as the bar itself places it.
    int right = width() - 12;
    for (const TGadget *gadget : gadgets_) {
        if (gadget->isVisible()) {
            right = std::min(right, gadget->x() - 2);
            break;
        }
    }
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(6, 0, right - 6, height()),
                     Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, message);
}

void TStatusBar::Insert(TGadget *gadget)
{
    gadget->setFont(font());
    addPermanentWidget(gadget);
    gadgets_.append(gadget);
}

} // namespace win
