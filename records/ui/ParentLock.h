// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The lock over the parents' commands: when pimo.ini holds a PIN hash, they run only after the PIN was
// typed. Once it was right the settings stay open until a series starts, the window is minimised or
// OpenSeconds pass without a parents' command. Three wrong tries in a row shut the question for 30
// seconds, each further three for twice as long as the last (at most 15 minutes); the tries and the lock
// are kept in pimo.ini beside the hash, so that a restart does not open it.
class ParentLock
{
public:
    static constexpr int MaxTries = 3;
    static constexpr int FirstLockSeconds = 30;
    static constexpr int MaxLockSeconds = 15 * 60;
    static constexpr int OpenSeconds = 10 * 60;
    // Milliseconds since the epoch (the lock must outlast the program); tests pass their own.
    using Clock = std::function<qint64()>;

    explicit ParentLock(Clock clock = {});

    // Whether a PIN is set (removing the key by hand removes the lock).
    static bool IsSet();
    // Asks for the PIN when one is set and the settings are not open; true when the command may run. A
    // command that may run keeps the settings open for another OpenSeconds.
    bool Ask(QWidget *parent);
    // Asks even while the settings are open: for what needs the PIN once more (removing it).
    bool AskAgain(QWidget *parent);
    bool IsOpen() const;
    void Close() { OpenUntil = 0; }

    enum class Result { Right, Wrong, Locked };
    // Keeps the outcome of one check of a typed PIN (PinHash::Matches, which may run on another thread);
    // a wrong one that is the third in a row locks.
    Result Record(bool right);
    // Checks the PIN here and records it; Locked without a check while the question is shut.
    Result Try(const QString &pin);
    // Seconds until the question is open again; 0 when it is open.
    int SecondsLocked() const;
    int TriesLeft() const;
    // How long the next lock lasts after the given number of runs of wrong tries (from 1).
    static int LockSecondsOfRun(int run);

private:
    struct State
    {
        int WrongTries = 0;
        int Runs = 0;
        qint64 LockedUntil = 0;
    };
    static State ReadState();
    static void WriteState(const State &state);

    Clock Now;
    qint64 OpenUntil = 0;
};
