// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TDC.h"

#include "platform/ShapedText.h"

namespace win {

// Paints through a QPainter that stays open for the context's whole life, and notes the touched
// area along the way. Each drawing call that changes pixels passes its rectangle to drawnOn, which
// unites it into drawn_; the destructor then ends the painter and asks the window, if there is
// one, to update that area. Colours and background mode are held as members and applied per call,
// while the font lives in the painter, where the text methods read it back.
TDC::TDC(QImage &target, QWidget *showOnEnd)
    : target_(&target), logicalSize_(target.deviceIndependentSize().toSize()), showOnEnd_(showOnEnd),
      painter_(std::make_unique<QPainter>(&target))
{
    setUp(target.devicePixelRatio());
}

// showOnEnd_ stays null: an update asked for from within a paint event would only bring on another
// one.
TDC::TDC(QWidget &window)
    : target_(&window), logicalSize_(window.size()), painter_(std::make_unique<QPainter>(&window))
{
    setUp(window.devicePixelRatioF());
}

void TDC::setUp(qreal ratio)
{
    painter_->setRenderHint(QPainter::TextAntialiasing);
    // On an enlarged screen pictures are stretched smoothly; at their own size they stay pixel for pixel.
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, ratio > 1);
}

TDC::TDC(TDC &&other) noexcept = default;

TDC::~TDC()
{
    // Moving hands the painter to the new context, so the one left behind must neither end it nor
    // update the window.
    if (!painter_)
        return;
    painter_->end();
    // Also null when the window was destroyed meanwhile, as QPointer clears itself.
    if (!showOnEnd_)
        return;
    if (drawnAll_)
        showOnEnd_->update();
    else if (!drawn_.isEmpty())
        // A pixel more on each side for the smoothed edges of text and scaled pictures.
        showOnEnd_->update(drawn_.adjusted(-1, -1, 1, 1));
}

void TDC::SelectFont(const QFont &font)
{
    painter_->setFont(font);
}

void TDC::PatBlt(const QRect &rect, quint32 rop)
{
    // With another operation code nothing is drawn or marked.
    if (rop == PATCOPY) {
        painter_->fillRect(rect, brush_);
        drawnOn(rect);
    }
}

void TDC::FillRect(const QRect &rect, const QColor &color)
{
    painter_->fillRect(rect, color);
    drawnOn(rect);
}

void TDC::BitBlt(const QPoint &dest, const QImage &source, const QRect &sourceRect, quint32 rop)
{
    StretchBlt(QRect(dest, sourceRect.size()), source, sourceRect, rop);
}

void TDC::StretchBlt(const QRect &dest, const QImage &source, const QRect &sourceRect, quint32 rop)
{
    if (rop == NOTSRCCOPY) {
        // Works on a copy, so the source keeps its pixels; without an alpha channel only colours
        // invert, 0x102030 becoming 0xEFDFCF.
        QImage inverted = source.copy(sourceRect).convertToFormat(QImage::Format_RGB32);
        inverted.invertPixels();
        painter_->drawImage(dest, inverted);
        drawnOn(dest);
        return;
    }
    if (rop == PATCOPY) {
        PatBlt(dest);
        return;
    }
    painter_->drawImage(dest, source, sourceRect);
    drawnOn(dest);
}

void TDC::DrawImage(const QPoint &dest, const QImage &image)
{
    painter_->drawImage(dest, image);
    // Logical size: 200 by 100 pixels at ratio 2 cover 100 by 50.
    drawnOn(QRect(dest, image.deviceIndependentSize().toSize()));
}

void TDC::TextOut(int x, int y, const QString &text)
{
    const std::shared_ptr<const ShapedText> shaped = ShapedText::Of(painter_->font(), *target_, text);
    const QRect cell(x, y, shaped->Advance(), shaped->Height());
    if (bkMode_ == OPAQUE)
        painter_->fillRect(cell, bkColor_);
    painter_->setPen(textColor_);
    shaped->Draw(*painter_, x, y);
    // Glyphs may reach beyond their cell, by at most the font's largest bearings.
    drawnOn(cell.adjusted(qMin(0, shaped->MinLeftBearing()), 0, -qMin(0, shaped->MinRightBearing()), 0));
}

QSize TDC::GetTextExtent(const QString &text) const
{
    const std::shared_ptr<const ShapedText> shaped = ShapedText::Of(painter_->font(), *target_, text);
    return {shaped->Advance(), shaped->Height()};
}

void TDC::DrawText(const QString &text, const QRect &rect, unsigned format)
{
    int flags = 0;
    // DT_LEFT is zero and cannot be tested, so it is what remains; centre wins over right.
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    const QRect bounds = painter_->boundingRect(rect, flags, text);
    if (bkMode_ == OPAQUE)
        painter_->fillRect(bounds, bkColor_);
    painter_->setPen(textColor_);
    painter_->drawText(rect, flags, text);
    // Text that does not fit can make bounds, and the background filled there, larger than rect.
    drawnOn(rect | bounds);
}

} // namespace win
