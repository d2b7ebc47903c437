// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TGadget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace win {

namespace {
// Draws a gadget off screen first: a paint event calls Render, which fills an image with the
// window colour and hands Paint a device context on it. Subclasses change the picture by
// overriding Paint, and the finished image is then copied to the widget.
constexpr int kBorderWidth = 1;
constexpr int kMargin = 2;
} // namespace

TGadget::TGadget(int id, Border border) : id_(id), border_(border) {}

// Only the size counts; the position in bounds is ignored.
void TGadget::SetBounds(const QRect &bounds)
{
    setFixedSize(bounds.size());
}

void TGadget::SetShrinkWrap(bool width, bool height)
{
    setSizePolicy(width ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                  height ? QSizePolicy::Preferred : QSizePolicy::Fixed);
}

QRect TGadget::GetInnerRect() const
{
    // The inset applies left and right only: 3 pixels a side with a border, 2 without, so a
    // bordered gadget 100 wide leaves 94.
    const int inset = (border_ == Border::None ? 0 : kBorderWidth) + kMargin;
    return rect().adjusted(inset, 0, -inset, 0);
}

void TGadget::fitText(const QString &text, QSize minimum)
{
    const QFontMetricsF metrics(font());
    // Twice the inset whatever the current width, so the old size does not affect the new one.
    const int frame = rect().width() - GetInnerRect().width();
    const int width = qCeil(metrics.horizontalAdvance(text) + metrics.averageCharWidth()) + frame;
    const int height = qCeil(metrics.height()) + 6;
    setFixedSize(minimum.expandedTo(QSize(width, height)));
}

void TGadget::PaintBorder(TDC &dc) const
{
    if (border_ == Border::None)
        return;
    const QPalette &colours = palette();
    QColor topLeft = colours.color(QPalette::Shadow);
    QColor bottomRight = colours.color(QPalette::Light);
    if (border_ == Border::Raised || border_ == Border::Embossed)
        std::swap(topLeft, bottomRight);
    if (border_ == Border::Plain)
        bottomRight = topLeft = colours.color(QPalette::WindowText);
    const QRect r = rect();
    QPainter &p = dc.painter();
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn last, so this colour takes the shared bottom-left and top-right corners.
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void TGadget::Paint(TDC &dc)
{
    PaintBorder(dc);
}

QImage TGadget::Render()
{
    return Render(devicePixelRatioF());
}

QImage TGadget::Render(qreal ratio)
{
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    // Set before painting so that Paint works in logical pixels: a 100 by 20 gadget at ratio 1.5
    // fills 150 by 30.
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Window));
    {
        TDC dc(image);
        dc.SelectFont(font());
        dc.SetTextColor(palette().color(QPalette::WindowText));
        dc.SetBkMode(TRANSPARENT);
        Paint(dc);
    }
    return image;
}

void TGadget::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, Render());
}

} // namespace win
