// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackingStore.h"

#include "platform/DeviceImage.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace win {

// Keeps a window's picture in an image and repaints only the parts marked invalid. invalidate()
// collects those parts and asks the owner for a paint event; show() then fits the image to the
// area, has update() redraw the collected region through the given function, and copies the
// exposed part to the screen.
BackingStore::BackingStore(QWidget &owner) : owner_(owner)
{
    resize();
}

void BackingStore::setArea(const QSize &logical)
{
    area_ = logical;
    resize();
}

QSize BackingStore::area() const
{
    return (area_.isValid() ? area_ : owner_.size()).expandedTo(QSize(1, 1));
}

void BackingStore::invalidate(const QRect &rect, bool erase)
{
    const QRect clipped = rect.intersected(logicalRect());
    if (clipped.isEmpty())
        return;
    invalid_ += clipped;
    // One flag serves the whole pending region: a single request with erase has all of it erased
    // at the next update.
    erase_ = erase_ || erase;
    owner_.update(clipped);
}

TDC BackingStore::clientDC()
{
    return TDC(image_, &owner_);
}

void BackingStore::resize()
{
    if (DeviceImage::Fits(image_, owner_, area()))
        return;
    QImage grown = DeviceImage::For(owner_, area());
    grown.fill(owner_.palette().color(QPalette::Window));
    // Moved to a screen of another ratio, the old picture is no longer of use: all of it is drawn anew.
    const bool sameRatio =
        !image_.isNull() && qFuzzyCompare(grown.devicePixelRatio(), image_.devicePixelRatio());
    if (sameRatio) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    // Taken before the move below, while logicalRect() still measures the old image. Growing from
    // 100 to 120 wide leaves a strip of 20 exposed.
    const QRect kept = sameRatio ? logicalRect() : QRect();
    image_ = std::move(grown);
    const QRegion exposed = QRegion(logicalRect()) - QRegion(kept);
    invalid_ &= QRegion(kept);
    for (const QRect &rect : exposed)
        invalidate(rect, true);
}

void BackingStore::update(const PaintFunction &paint)
{
    if (invalid_.isEmpty())
        return;
    // Region and flag are taken over and reset before painting, so whatever paint invalidates is
    // kept for the next update.
    const QRegion region = invalid_;
    const bool erase = erase_;
    invalid_ = QRegion();
    erase_ = false;
    TDC dc(image_);
    dc.painter().setClipRegion(region);
    if (erase)
        dc.FillRect(region.boundingRect(), owner_.palette().color(QPalette::Window));
    paint(dc, erase, region.boundingRect());
}

QRect BackingStore::logicalRect() const
{
    return QRect(QPoint(0, 0), DeviceImage::LogicalSize(image_));
}

void BackingStore::show(QPaintEvent *event, const PaintFunction &paint)
{
    resize();
    update(paint);
    QPainter screen(&owner_);
    // Beside the picture (under a panel added to a dialog, say), the window's own background.
    for (const QRect &rest : event->region() - logicalRect())
        screen.fillRect(rest, owner_.palette().brush(QPalette::Window));
    const qreal ratio = image_.devicePixelRatio();
    // Rectangle by rectangle of what is to be shown (the window less the children that cover it): under a
    // clip of one rectangle the picture is copied line by line, under one of several it is blended span by
    // span, in other threads.
    for (const QRect &part : event->region() & logicalRect()) {
        screen.setClipRect(part);
        screen.drawImage(QRectF(part), image_,
                         QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
}

} // namespace win
