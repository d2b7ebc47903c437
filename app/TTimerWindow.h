// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace win {
class TGadget;
}

// A hidden window whose only task is to ask its gadget to redraw every ten seconds.
class TTimerWindow : public QObject
{
    Q_OBJECT

public:
    explicit TTimerWindow(win::TGadget &gadget);
    ~TTimerWindow() override;

    virtual QString GetClassName() const { return QStringLiteral("TimerClass"); }
    int GetTimerId() const { return TimerId; }
    int GetTimerNumber() const { return TimerNumber; }

    // Starts the timer.
    void Create();

protected:
    TTimerWindow(win::TGadget &gadget, int timerNumber);
    void timerEvent(QTimerEvent *event) override;

private:
    win::TGadget &Gadget;
    int TimerNumber;
    int TimerId = 0;
};
