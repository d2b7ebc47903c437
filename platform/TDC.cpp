// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TDC.h"

#include <QFontMetrics>

namespace win {

TDC::TDC(QImage &target, QWidget *showOnEnd)
    : target_(&target), showOnEnd_(showOnEnd), painter_(std::make_unique<QPainter>(&target))
{
    painter_->setRenderHint(QPainter::TextAntialiasing);
}

TDC::TDC(TDC &&other) noexcept = default;

TDC::~TDC()
{
    if (!painter_)
        return;
    painter_->end();
    if (showOnEnd_)
        showOnEnd_->update();
}

void TDC::SelectFont(const QFont &font)
{
    painter_->setFont(font);
}

void TDC::PatBlt(const QRect &rect, quint32 rop)
{
    if (rop == PATCOPY)
        painter_->fillRect(rect, brush_);
}

void TDC::FillRect(const QRect &rect, const QColor &color)
{
    painter_->fillRect(rect, color);
}

void TDC::BitBlt(const QPoint &dest, const QImage &source, const QRect &sourceRect, quint32 rop)
{
    StretchBlt(QRect(dest, sourceRect.size()), source, sourceRect, rop);
}

void TDC::StretchBlt(const QRect &dest, const QImage &source, const QRect &sourceRect, quint32 rop)
{
    if (rop == NOTSRCCOPY) {
        QImage inverted = source.copy(sourceRect).convertToFormat(QImage::Format_RGB32);
        inverted.invertPixels();
        painter_->drawImage(dest, inverted);
        return;
    }
    if (rop == PATCOPY) {
        PatBlt(dest);
        return;
    }
    painter_->drawImage(dest, source, sourceRect);
}

void TDC::DrawImage(const QPoint &dest, const QImage &image)
{
    painter_->drawImage(dest, image);
}

void TDC::TextOut(int x, int y, const QString &text)
{
    const QFontMetrics metrics(painter_->font());
    if (bkMode_ == OPAQUE)
        painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), bkColor_);
    painter_->setPen(textColor_);
    painter_->drawText(x, y + metrics.ascent(), text);
}

QSize TDC::GetTextExtent(const QString &text) const
{
    const QFontMetrics metrics(painter_->font());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void TDC::DrawText(const QString &text, const QRect &rect, unsigned format)
{
    int flags = 0;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (bkMode_ == OPAQUE)
        painter_->fillRect(painter_->boundingRect(rect, flags, text), bkColor_);
    painter_->setPen(textColor_);
    painter_->drawText(rect, flags, text);
}

void TDC::SetClipRect(const QRect &rect)
{
    painter_->setClipRect(rect);
}

} // namespace win
