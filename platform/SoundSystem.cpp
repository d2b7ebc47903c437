// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SoundSystem.h"

#include "platform/Paths.h"
#include "platform/SoundModule.h"

namespace win {

SoundSystem &SoundSystem::real()
{
    // Built on the first call, so the module directory is asked for then, not during static
    // initialisation.
    static SoundModule system(Paths::moduleDirectory() + QStringLiteral("/pimo_audio.so"));
    return system;
}

} // namespace win
