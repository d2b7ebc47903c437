// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TTextGadget.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QtMath>

namespace win {

TTextGadget::TTextGadget(int id, Border border, Align align, int numChars, const QString &text)
    : TGadget(id, border), align_(align), numChars_(numChars), text_(text)
{
    // Sized once it has the font it is drawn in: the status bar gives it its own at once, and measuring in
    // the default font first would shape the text twice before the window is on the screen.
}

void TTextGadget::SetText(const QString &text)
{
    text_ = text;
    fitWidth();
    Invalidate();
}

void TTextGadget::fitWidth()
{
    const QFontMetricsF metrics(font());
    const qreal average =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
        52;
    const int frame = rect().width() - GetInnerRect().width();
    fitText(text_, QSize(qCeil(numChars_ * average) + frame, 0));
    fitted_ = true;
}

void TTextGadget::changeEvent(QEvent *event)
{
    TGadget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitWidth();
}

bool TTextGadget::event(QEvent *event)
{
    // A gadget shown where its font never changed is sized before it is laid out.
    if (event->type() == QEvent::Polish && !fitted_)
        fitWidth();
    return TGadget::event(event);
}

void TTextGadget::mouseReleaseEvent(QMouseEvent *event)
{
    TGadget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Clicked();
}

void TTextGadget::Paint(TDC &dc)
{
    PaintBorder(dc);
    const unsigned format = (align_ == Align::Center  ? DT_CENTER
                             : align_ == Align::Right ? DT_RIGHT
                                                      : DT_LEFT) |
                            DT_VCENTER | DT_SINGLELINE;
    dc.DrawText(text_, GetInnerRect(), format);
}

} // namespace win
