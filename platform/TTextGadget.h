// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TGadget.h"

namespace win {

// A gadget with a text, as wide as a number of average characters of the status bar's font, or wider where
// its text needs it.
class TTextGadget : public TGadget
{
    Q_OBJECT

public:
    enum class Align { Left, Center, Right };

    TTextGadget(int id, Border border, Align align, int numChars, const QString &text);
    QString GetText() const { return text_; }
    void SetText(const QString &text);

Q_SIGNALS:
    // A click with the left button released over the gadget.
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void Paint(TDC &dc) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitWidth();

    Align align_;
    int numChars_;
    QString text_;
    bool fitted_ = false;
};

} // namespace win
