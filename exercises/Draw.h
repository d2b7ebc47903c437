// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/random.h"

#include <QtGlobal>

// The random draw of the series: n × r ÷ 32768 with the next value r (0 to 32767) of the generator,
// in 32-bit arithmetic, which gives 0 to n − 1 for n ≥ 1 and 0 for n = 0.
inline qint16 Draw(qint16 n)
{
    return qint16((qint32(n) * qint32(win::rand())) / 32768);
}

// A draw raised to 1 when it is 0: 1 to n − 1 (always 1 for n ≤ 2), 1 twice as likely as the others.
inline qint16 Draw1(qint16 n)
{
    const qint16 value = Draw(n);
    return value == 0 ? qint16(1) : value;
}
