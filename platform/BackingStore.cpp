// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackingStore.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace win {

BackingStore::BackingStore(QWidget &owner) : owner_(owner)
{
    resize();
}

void BackingStore::invalidate(const QRect &rect, bool erase)
{
    const QRect clipped = rect.intersected(image_.rect());
    if (clipped.isEmpty())
        return;
    invalid_ += clipped;
    erase_ = erase_ || erase;
    owner_.update(clipped);
}

TDC BackingStore::clientDC()
{
    return TDC(image_, &owner_);
}

void BackingStore::resize()
{
    const QSize size = owner_.size().expandedTo(QSize(1, 1));
    if (size == image_.size())
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(owner_.palette().color(QPalette::Window));
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    const QRegion exposed = QRegion(grown.rect()) - QRegion(image_.rect());
    image_ = std::move(grown);
    invalid_ &= QRegion(image_.rect());
    for (const QRect &rect : exposed)
        invalidate(rect, true);
}

void BackingStore::update(const PaintFunction &paint)
{
    if (invalid_.isEmpty())
        return;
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

void BackingStore::show(QPaintEvent *event, const PaintFunction &paint)
{
    resize();
    update(paint);
    QPainter screen(&owner_);
    screen.drawImage(event->rect(), image_, event->rect());
}

} // namespace win
