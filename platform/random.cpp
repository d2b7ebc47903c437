// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include <QString>

namespace win {

namespace {
quint32 state = 1;
}

void srand(unsigned seed)
{
    bool fixed = false;
    const unsigned fromEnvironment = qEnvironmentVariable("PIMO_SEED").toUInt(&fixed);
    state = fixed ? fromEnvironment : seed;
}

int rand()
{
    // The classic linear congruential generator of the C library.
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

} // namespace win
