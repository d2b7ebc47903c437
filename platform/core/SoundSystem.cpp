// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SoundSystem.h"

#include "platform/core/Paths.h"
#include "platform/core/SoundModule.h"

namespace win {

// Builds the audio module's wrapper on the first call and returns that same object afterwards.
SoundSystem &SoundSystem::real()
{
    static SoundModule system(Paths::moduleDirectory() + QStringLiteral("/pimo_audio.so"));
    return system;
}

} // namespace win
