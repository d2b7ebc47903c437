// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TWindow.h"

#include <QPaintEvent>

namespace win {

TWindow::TWindow(QWidget *parent) : QWidget(parent)
{
    // Paint covers every pixel, so Qt need not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TWindow::Create()
{
    if (created_)
        return;
    created_ = true;
    SetupWindow();
}

BackingStore &TWindow::kept()
{
    if (!backing_) {
        // Starts all invalid: its first update draws the whole window.
        backing_.emplace(*this);
        backing_->invalidateAll(true);
    }
    return *backing_;
}

void TWindow::Invalidate(bool erase)
{
    if (backing_)
        backing_->invalidateAll(erase);
    else
        update();
}

void TWindow::UpdateWindow()
{
    kept().resize();
    backing_->update([this](TDC &dc, bool erase, const QRect &rect) { Paint(dc, erase, rect); });
}

const QImage &TWindow::BackingImage()
{
    UpdateWindow();
    return backing_->image();
}

void TWindow::Paint(TDC &, bool, const QRect &) {}

void TWindow::paintEvent(QPaintEvent *event)
{
    if (backing_) {
        backing_->show(event, [this](TDC &dc, bool erase, const QRect &rect) { Paint(dc, erase, rect); });
        return;
    }
    // Without a picture of its own, whatever Qt asks for is drawn anew, on the window's background.
    TDC dc(*this);
    dc.painter().setClipRegion(event->region());
    const QRect rect = event->region().boundingRect();
    dc.FillRect(rect, palette().color(QPalette::Window));
    Paint(dc, true, rect);
}

void TWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (backing_)
        backing_->resize();
}

void TWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window that becomes visible is drawn anew, all of it.
    Invalidate(true);
}

} // namespace win
