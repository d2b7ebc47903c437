// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTimer>

class ParentLock;
class QLabel;
class QLineEdit;
class QPushButton;

// "Bitte die Eltern-PIN eingeben": the question of the parents' lock, closed with OK once the PIN is
// right; while the lock is shut after wrong tries it counts the seconds down.
class PinDialog : public QDialog
{
    Q_OBJECT

public:
    PinDialog(ParentLock &lock, QWidget *parent);

    QLineEdit *PinField() const { return m_pin; }
    QLabel *StatusLabel() const { return m_status; }
    QPushButton *OkButton() const { return m_ok; }

private:
    void tryPin();
    void showLockState();

    ParentLock &m_lock;
    QLineEdit *m_pin;
    QLabel *m_status;
    QPushButton *m_ok;
    QTimer m_countdown;
};
