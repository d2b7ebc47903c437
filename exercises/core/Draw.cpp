// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/Draw.h"

#include <QString>

quint32 Draw::SeriesSeed(qint64 secondsSinceEpoch)
{
    bool fixed = false;
    const quint32 fromEnvironment = qEnvironmentVariable("PIMO_SEED").toUInt(&fixed);
    return fixed ? fromEnvironment : quint16(secondsSinceEpoch);
}

int Draw::Next()
{
    State = State * 1103515245u + 12345u;
    return int((State >> 16) & 0x7FFF);
}

qint16 Draw::operator()(qint16 n)
{
    return qint16((qint32(n) * qint32(Next())) / 32768);
}

qint16 Draw::AtLeast1(qint16 n)
{
    const qint16 value = (*this)(n);
    return value == 0 ? qint16(1) : value;
}

bool Draw::Until(const std::function<bool()> &attempt)
{
    // Far more than needed: at the smallest limits the rarest kind accepts one draw in 36.
    for (int i = 0; i < MaxAttempts; ++i) {
        if (attempt())
            return true;
    }
    return false;
}
