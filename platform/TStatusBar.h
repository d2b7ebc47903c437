// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TGadget.h"

#include <QStatusBar>

namespace win {

// The status bar of a frame: a message area, then the gadgets in the order they were inserted.
class TStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    TStatusBar(QWidget *parent, const QFont &gadgetFont);
    // The bar owns the gadget from now on.
    void Insert(TGadget *gadget);
    QList<TGadget *> Gadgets() const { return gadgets_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<TGadget *> gadgets_;
};

} // namespace win
