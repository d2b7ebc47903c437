// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

// Answers the modal dialogs that open while it lives, one after another, each with the next action
// given; it runs inside their modal loops. A dialog beyond the actions is closed, so a test never hangs.
class ModalAnswerer
{
public:
    using Action = std::function<void(QWidget *dialog)>;

    // Dialogs other than base: base is the window the test drives itself.
    explicit ModalAnswerer(QWidget *base = nullptr) : base_(base)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }

    ModalAnswerer &then(Action action)
    {
        actions_.push_back(std::move(action));
        return *this;
    }
    ModalAnswerer &thenKey(Qt::Key key)
    {
        return then([key](QWidget *dialog) { QTest::keyClick(dialog, key); });
    }

    // The class names of the dialogs seen, in order.
    QStringList seen;
    // Whether the base window was still on the screen when each of them opened.
    QList<bool> baseVisible;

private:
    void poll()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == base_ || !dialog->isVisible())
            return;
        seen << QString::fromLatin1(dialog->metaObject()->className());
        baseVisible << (base_ && base_->isVisible());
        if (actions_.empty()) {
            dialog->close();
            return;
        }
        const Action action = std::move(actions_.front());
        actions_.pop_front();
        action(dialog);
    }

    QPointer<QWidget> base_;
    std::deque<Action> actions_;
    QTimer timer_;
};
