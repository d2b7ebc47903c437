// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TScroller.h"

#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

namespace win {

// Puts two scroll bars and a corner patch on a window and turns the bars' values into a scroll
// offset. AdjustTo sets the ranges from the sizes of drawing and window, Wheel moves one bar, and
// a change of either bar's value is passed on as Scrolled, after which Position gives the new
// offset. The window is the parent of the scroller and its widgets, and so deletes them.
TScroller::TScroller(QWidget *window)
    : QObject(window), window_(window), horizontal_(new QScrollBar(Qt::Horizontal, window)),
      vertical_(new QScrollBar(Qt::Vertical, window)), corner_(new QWidget(window))
{
    corner_->setAutoFillBackground(true);
    corner_->hide();
    for (QScrollBar *bar : {horizontal_, vertical_}) {
        bar->hide();
        // Keys stay with the window's buttons: Return still means OK.
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, &TScroller::Scrolled);
    }
}

void TScroller::AdjustTo(const QSize &drawing)
{
    const int thickness = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
    const QSize window = window_->size();
    // A bar along one edge takes room from the other direction, which may then need its bar too.
    bool across = drawing.width() > window.width();
    bool down = drawing.height() > window.height() - (across ? thickness : 0);
    // Only a vertical bar can change the answer here, so down needs no second look. With a window
    // of 100 x 100, bars 15 thick and a drawing of 90 x 120, down is true and 90 > 85 makes across
    // true as well.
    across = drawing.width() > window.width() - (down ? thickness : 0);
    const QSize visible(window.width() - (down ? thickness : 0), window.height() - (across ? thickness : 0));

    horizontal_->setGeometry(0, window.height() - thickness, visible.width(), thickness);
    vertical_->setGeometry(window.width() - thickness, 0, thickness, visible.height());
    // In the example above 85 x 85 stays visible, so the ranges end at 5 and 35. Shrinking a range
    // can pull the value in and emit Scrolled at once, before the other bar is set.
    horizontal_->setRange(0, qMax(0, drawing.width() - visible.width()));
    vertical_->setRange(0, qMax(0, drawing.height() - visible.height()));
    // A window smaller than a bar would give a page step of zero or less.
    horizontal_->setPageStep(qMax(1, visible.width()));
    vertical_->setPageStep(qMax(1, visible.height()));
    horizontal_->setSingleStep(20);
    vertical_->setSingleStep(20);
    horizontal_->setValue(0);
    vertical_->setValue(0);
    corner_->setGeometry(visible.width(), visible.height(), thickness, thickness);
    horizontal_->setVisible(across);
    vertical_->setVisible(down);
    corner_->setVisible(across && down);
    // Controls added to the window after the bars would otherwise lie over them.
    for (QWidget *widget : {static_cast<QWidget *>(horizontal_), static_cast<QWidget *>(vertical_), corner_})
        widget->raise();
}

QPoint TScroller::Position() const
{
    return {horizontal_->value(), vertical_->value()};
}

bool TScroller::Wheel(const QWheelEvent *event)
{
    const QPoint turn = event->angleDelta();
    // A plain wheel scrolls down and up, or across when there is nothing to scroll down.
    const bool across =
        turn.x() != 0 || event->modifiers().testFlag(Qt::ShiftModifier) || vertical_->maximum() == 0;
    QScrollBar *bar = across ? horizontal_ : vertical_;
    // A range of 0 means the drawing fits in this direction.
    if (bar->maximum() == 0)
        return false;
    const int notches = (turn.x() != 0 ? turn.x() : turn.y()) / QWheelEvent::DefaultDeltasPerStep;
    // A notch is 120 units, so one notch moves 3 * 20 = 60 pixels. A positive turn lowers the
    // value, and setValue stops at the ends of the range.
    bar->setValue(bar->value() - notches * 3 * bar->singleStep());
    return true;
}

} // namespace win
