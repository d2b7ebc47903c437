// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FirstFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace win {

FirstFrame::FirstFrame(std::function<void()> work) : work_(std::move(work)) {}

void FirstFrame::Then(QWidget *window, std::function<void()> work)
{
    auto *watcher = new FirstFrame(std::move(work));
    watcher->setParent(window);
    if (window->isVisible())
        watcher->watch(window);
    else
        window->installEventFilter(watcher);
}

void FirstFrame::watch(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!handle || window->isMinimized() || handle->isExposed())
        QMetaObject::invokeMethod(this, &FirstFrame::runOnce, Qt::QueuedConnection);
    else
        handle->installEventFilter(this);
}

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        // Shown, the window has its native window, whose first expose is the first frame.
        watched->removeEventFilter(this);
        watch(static_cast<QWidget *>(watched));
    } else if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        // The window paints on this expose; the work waits until that frame is out.
        QMetaObject::invokeMethod(this, &FirstFrame::runOnce, Qt::QueuedConnection);
    }
    return false;
}

void FirstFrame::runOnce()
{
    const std::function<void()> work = std::move(work_);
    deleteLater();
    work();
}

} // namespace win
