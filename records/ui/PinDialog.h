// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTimer>

class ParentLock;
class QLabel;
class QLineEdit;
class QPushButton;

// "Bitte die Eltern-PIN eingeben": the question of the parents' lock, closed with OK once the PIN is
// right. The slow check of the PIN runs on another thread while the dialog shows that it checks; while
// the lock is shut after wrong tries the dialog counts the time down.
class PinDialog : public QDialog
{
    Q_OBJECT

public:
    PinDialog(ParentLock &lock, QWidget *parent);

    QLineEdit *PinField() const { return Pin; }
    QLabel *StatusLabel() const { return Status; }
    QPushButton *OkButton() const { return Ok; }
    // Whether a typed PIN is being checked now.
    bool IsChecking() const { return Checking; }

    // The whole text shown while the question is shut for that many seconds.
    static QString LockedText(int seconds);

Q_SIGNALS:
    // A check has ended (after the dialog has taken its outcome).
    void Checked();

private:
    void TryPin();
    void TakeOutcome(bool right);
    void ShowLockState();
    void SetChecking(bool checking);

    ParentLock &Lock;
    QLineEdit *Pin;
    QLabel *Status;
    QPushButton *Ok;
    QTimer Countdown;
    bool Checking = false;
};
