// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/PadButton.h"

#include <QTouchEvent>

PadButton::PadButton(QChar key, const QString &text, const QString &name, QWidget *parent)
    : QPushButton(text, parent), Typed(key)
{
    setFixedSize(Side, Side);
    setFocusPolicy(Qt::NoFocus);
    // Inside a dialog a push button would become the default button and take Enter for itself.
    setAutoDefault(false);
    setAccessibleName(name);
    QFont face = font();
    face.setPixelSize(24);
    face.setBold(true);
    setFont(face);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool PadButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        setDown(true);
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        event->accept();
        return true;
    case QEvent::TouchEnd: {
        setDown(false);
        const auto *touch = static_cast<QTouchEvent *>(event);
        // A tap that ends on the key presses it, as a click that is let go over it does.
        if (!touch->points().isEmpty() && rect().contains(touch->points().constFirst().position().toPoint()))
            click();
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        setDown(false);
        event->accept();
        return true;
    default:
        return QPushButton::event(event);
    }
}
