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

    QLineEdit *PinField() const { return m_pin; }
    QLabel *StatusLabel() const { return m_status; }
    QPushButton *OkButton() const { return m_ok; }
    // Whether a typed PIN is being checked now.
    bool IsChecking() const { return m_checking; }

    // The whole text shown while the question is shut for that many seconds.
    static QString LockedText(int seconds);

Q_SIGNALS:
    // A check has ended (after the dialog has taken its outcome).
    void Checked();

private:
    void tryPin();
    void takeOutcome(bool right);
    void showLockState();
    void setChecking(bool checking);

    ParentLock &m_lock;
    QLineEdit *m_pin;
    QLabel *m_status;
    QPushButton *m_ok;
    QTimer m_countdown;
    bool m_checking = false;
};
