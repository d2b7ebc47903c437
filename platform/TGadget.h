// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDC.h"

#include <QWidget>

namespace win {

// A part of the status bar that draws itself inside its border.
class TGadget : public QWidget
{
    Q_OBJECT

public:
    enum class Border { None, Plain, Raised, Recessed, Embossed };

    TGadget(int id, Border border);
    int GetId() const { return id_; }
    Border GetBorderStyle() const { return border_; }

    // Width and height the gadget asks for; it does not follow its contents.
    void SetBounds(const QRect &bounds);
    void SetShrinkWrap(bool width, bool height);
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    // Repaints the gadget, its background erased first.
    void Invalidate() { update(); }
    // The rectangle inside border and margins.
    QRect GetInnerRect() const;
    // Draws the gadget as it would appear into an image of its size (what tests look at), at the screen's
    // ratio of device pixels or at another one.
    QImage Render();
    QImage Render(qreal ratio);

protected:
    virtual void Paint(TDC &dc);
    // Fixes the size at least at minimum and large enough for text in the gadget's font, with room to
    // spare: the text is laid out again at the screen's ratio, where it may come out a little wider.
    void fitText(const QString &text, QSize minimum);
    void PaintBorder(TDC &dc) const;
    void paintEvent(QPaintEvent *event) override;

private:
    int id_;
    Border border_;
};

} // namespace win
