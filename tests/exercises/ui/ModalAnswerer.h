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
    explicit ModalAnswerer(QWidget *base = nullptr) : Base(base)
    {
        QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
        Timer.start(5);
    }

    ModalAnswerer &Then(Action action)
    {
        Actions.push_back(std::move(action));
        return *this;
    }
    ModalAnswerer &ThenKey(Qt::Key key)
    {
        return Then([key](QWidget *dialog) { QTest::keyClick(dialog, key); });
    }

    // The class names of the dialogs seen, in order.
    QStringList Seen;
    // Whether the base window was still on the screen when each of them opened.
    QList<bool> BaseVisible;

private:
    void Poll()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == Base || !dialog->isVisible())
            return;
        Seen << QString::fromLatin1(dialog->metaObject()->className());
        BaseVisible << (Base && Base->isVisible());
        if (Actions.empty()) {
            dialog->close();
            return;
        }
        const Action action = std::move(Actions.front());
        Actions.pop_front();
        action(dialog);
    }

    QPointer<QWidget> Base;
    std::deque<Action> Actions;
    QTimer Timer;
};
