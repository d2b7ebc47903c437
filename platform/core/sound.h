// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace win {

constexpr unsigned SND_SYNC = 0x0000;
constexpr unsigned SND_ASYNC = 0x0001;
constexpr unsigned SND_NODEFAULT = 0x0002;

// Plays a wave file (looked up among the data files) or a system sound name such as "RingIn".
// Without SND_NODEFAULT a sound that cannot be found plays the default sound. Never blocks.
// Returns whether the named sound was found.
bool sndPlaySound(const QString &name, unsigned flags);

} // namespace win
