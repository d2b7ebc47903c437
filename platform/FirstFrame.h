// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace win {

// Runs work once a window has drawn its first frame, so that what the child does not need to see the
// window (the greeting sound and the audio stack behind it, the window icon and the image plugin that
// reads it) does not keep the window from appearing. A window not shown yet is watched until it is; one
// that starts minimised draws no frame, and the work runs as soon as the event loop does.
class FirstFrame : public QObject
{
    Q_OBJECT

public:
    static void Then(QWidget *window, std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FirstFrame(std::function<void()> work);
    void watch(QWidget *window);
    void runOnce();

    std::function<void()> work_;
};

} // namespace win
