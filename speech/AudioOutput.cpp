// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/AudioOutput.h"

#include "speech/ModuleAudioOutput.h"

namespace speech {

// Gives the whole process one ModuleAudioOutput, constructed on the first call.
AudioOutput &AudioOutput::real()
{
    static ModuleAudioOutput output;
    return output;
}

} // namespace speech
