// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWheelEvent;
class QWidget;

namespace win {

// Scrolls what a window draws, in pixels: its range is how far the drawing exceeds the window. Scroll
// bars appear along the right and bottom edges only while there is something to scroll, over the
// window's own controls, which stay where they are; the mouse wheel scrolls too.
class TScroller : public QObject
{
    Q_OBJECT

public:
    explicit TScroller(QWidget *window);

    // Fits the range to a drawing of that size in the window as it is now, and scrolls to the origin.
    void AdjustTo(const QSize &drawing);
    QPoint Position() const;
    // Scrolls by a wheel turn; false when there is nothing to scroll in its direction.
    bool Wheel(const QWheelEvent *event);

Q_SIGNALS:
    void Scrolled();

private:
    QWidget *window_;
    QScrollBar *horizontal_;
    QScrollBar *vertical_;
    QWidget *corner_; // between the two bars
};

} // namespace win
