// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ParentLock.h"

#include "records/ui/PinDialog.h"
#include "settings/PinHash.h"
#include "settings/Profile.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace key = settings::key;

ParentLock::ParentLock(Clock clock)
    : Now(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
}

bool ParentLock::IsSet()
{
    return !settings::Profile::Read(key::Pin).isEmpty();
}

bool ParentLock::IsOpen() const
{
    const qint64 now = Now();
    // A clock set back by more than the open time closes, too.
    return OpenUntil > now && OpenUntil - now <= OpenSeconds * 1000LL;
}

bool ParentLock::Ask(QWidget *parent)
{
    if (!IsSet())
        return true;
    if (!IsOpen() && !AskAgain(parent))
        return false;
    OpenUntil = Now() + OpenSeconds * 1000LL;
    return true;
}

bool ParentLock::AskAgain(QWidget *parent)
{
    if (!IsSet())
        return true;
    PinDialog dialog(*this, parent);
    return dialog.exec() == QDialog::Accepted;
}

int ParentLock::LockSecondsOfRun(int run)
{
    int seconds = FirstLockSeconds;
    for (int i = 1; i < run && seconds < MaxLockSeconds; ++i)
        seconds *= 2;
    return std::min(seconds, MaxLockSeconds);
}

ParentLock::State ParentLock::ReadState()
{
    // "<wrong tries in a row>,<runs of three>,<locked until, ms since the epoch>"; anything else is no
    // lock, as removing the key by hand is.
    const QStringList parts = settings::Profile::Read(key::PinLock).split(QLatin1Char(','));
    State state;
    if (parts.size() != 3)
        return state;
    state.WrongTries = std::clamp(parts[0].toInt(), 0, MaxTries - 1);
    state.Runs = std::clamp(parts[1].toInt(), 0, 100);
    state.LockedUntil = std::max(0LL, parts[2].toLongLong());
    return state;
}

void ParentLock::WriteState(const State &state)
{
    const QString value =
        state.WrongTries == 0 && state.Runs == 0
            ? QString()
            : QStringLiteral("%1,%2,%3").arg(state.WrongTries).arg(state.Runs).arg(state.LockedUntil);
    // A lock that cannot be stored still holds for this run.
    (void)settings::Profile::Write(key::PinLock, value);
}

int ParentLock::SecondsLocked() const
{
    const State state = ReadState();
    const qint64 left = state.LockedUntil - Now();
    if (left <= 0)
        return 0;
    // A clock set back never makes the lock longer than it was made.
    const qint64 longest = LockSecondsOfRun(state.Runs) * 1000LL;
    return int((std::min(left, longest) + 999) / 1000);
}

int ParentLock::TriesLeft() const
{
    return MaxTries - ReadState().WrongTries;
}

ParentLock::Result ParentLock::Record(bool right)
{
    if (SecondsLocked() > 0)
        return Result::Locked;
    State state = ReadState();
    if (right) {
        WriteState({});
        return Result::Right;
    }
    if (++state.WrongTries < MaxTries) {
        WriteState(state);
        return Result::Wrong;
    }
    state.WrongTries = 0;
    ++state.Runs;
    state.LockedUntil = Now() + LockSecondsOfRun(state.Runs) * 1000LL;
    WriteState(state);
    return Result::Locked;
}

ParentLock::Result ParentLock::Try(const QString &pin)
{
    if (SecondsLocked() > 0)
        return Result::Locked;
    return Record(PinHash::Matches(pin, settings::Profile::Read(key::Pin)));
}
