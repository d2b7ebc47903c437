// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TWindow.h"

namespace win {

TWindow::TWindow(QWidget *parent) : QWidget(parent), backing_(*this)
{
    // The backing picture covers every pixel, so Qt need not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TWindow::Create()
{
    if (created_)
        return;
    created_ = true;
    SetupWindow();
}

void TWindow::UpdateWindow()
{
    backing_.resize();
    backing_.update([this](TDC &dc, bool erase, const QRect &rect) { Paint(dc, erase, rect); });
}

void TWindow::Paint(TDC &, bool, const QRect &) {}

void TWindow::paintEvent(QPaintEvent *event)
{
    backing_.show(event, [this](TDC &dc, bool erase, const QRect &rect) { Paint(dc, erase, rect); });
}

void TWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    backing_.resize();
}

void TWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window that becomes visible is drawn anew, all of it.
    Invalidate(true);
}

} // namespace win
