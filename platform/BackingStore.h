// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDC.h"

#include <QImage>
#include <QRegion>
#include <functional>

class QPaintEvent;
class QWidget;

namespace win {

// The picture of a drawn window. Drawing through a client context goes into it at any time and shows
// at the next screen update; invalidated parts are redrawn through the window's Paint before they show,
// after being erased to the window's background when asked. Tests read the window's pixels here.
class BackingStore
{
public:
    using PaintFunction = std::function<void(TDC &dc, bool erase, const QRect &rect)>;

    explicit BackingStore(QWidget &owner);

    // The part of the owner the picture covers, from its top left corner; the owner's whole size until
    // set. The rest of the owner is left to its child widgets.
    void setArea(const QSize &logical);
    QSize area() const;

    const QImage &image() const { return image_; }
    void invalidate(const QRect &rect, bool erase);
    void invalidateAll(bool erase) { invalidate(QRect(QPoint(0, 0), area()), erase); }
    TDC clientDC();

    // Follows the owner's size; the part that became visible is invalid.
    void resize();
    // Brings invalid parts up to date now.
    void update(const PaintFunction &paint);
    // For the owner's paintEvent: update, then put the picture on screen.
    void show(QPaintEvent *event, const PaintFunction &paint);

private:
    QRect logicalRect() const;

    QWidget &owner_;
    QSize area_;
    QImage image_;
    QRegion invalid_;
    bool erase_ = false;
};

} // namespace win
