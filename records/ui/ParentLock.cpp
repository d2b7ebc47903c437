// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ParentLock.h"

#include "records/ui/PinDialog.h"
#include "settings/PinHash.h"
#include "settings/Profile.h"

#include <QElapsedTimer>

namespace key = settings::key;

namespace {

qint64 steadyMilliseconds()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    // Never 0, which stands for "not locked".
    return timer.elapsed() + 1;
}

} // namespace

ParentLock::ParentLock(Clock clock) : m_clock(clock ? std::move(clock) : Clock(steadyMilliseconds)) {}

bool ParentLock::IsSet()
{
    return !settings::Profile::Read(key::Pin).isEmpty();
}

bool ParentLock::Ask(QWidget *parent)
{
    if (!IsSet())
        return true;
    PinDialog dialog(*this, parent);
    return dialog.exec() == QDialog::Accepted;
}

int ParentLock::SecondsLocked() const
{
    const qint64 left = m_lockedUntil - m_clock();
    return left > 0 ? int((left + 999) / 1000) : 0;
}

ParentLock::Result ParentLock::Try(const QString &pin)
{
    if (SecondsLocked() > 0)
        return Result::Locked;
    if (PinHash::Matches(pin, settings::Profile::Read(key::Pin))) {
        m_wrongTries = 0;
        return Result::Right;
    }
    if (++m_wrongTries < MaxTries)
        return Result::Wrong;
    m_wrongTries = 0;
    m_lockedUntil = m_clock() + LockSeconds * 1000;
    return Result::Locked;
}
