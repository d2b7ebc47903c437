// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The lock over the parents' commands: when pimo.ini holds a PIN hash, they run only after the PIN was
// typed. Three wrong tries lock the question for 30 seconds (for this run of the program).
class ParentLock
{
public:
    static constexpr int MaxTries = 3;
    static constexpr int LockSeconds = 30;
    // Milliseconds of a steady clock; tests pass their own.
    using Clock = std::function<qint64()>;

    explicit ParentLock(Clock clock = {});

    // Whether a PIN is set (removing the key by hand removes the lock).
    static bool IsSet();
    // Asks for the PIN when one is set; true when the command may run.
    bool Ask(QWidget *parent);

    enum class Result { Right, Wrong, Locked };
    // One try; a wrong one that is the third locks.
    Result Try(const QString &pin);
    // Seconds until the question is open again; 0 when it is open.
    int SecondsLocked() const;
    int TriesLeft() const { return MaxTries - m_wrongTries; }

private:
    Clock m_clock;
    int m_wrongTries = 0;
    qint64 m_lockedUntil = 0;
};
