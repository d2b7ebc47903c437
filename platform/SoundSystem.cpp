// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SoundSystem.h"

#include "platform/QtSoundSystem.h"

namespace win {

SoundSystem &SoundSystem::real()
{
    static QtSoundSystem system;
    return system;
}

} // namespace win
