// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/AudioOutput.h"

#include "speech/QtAudioOutput.h"

namespace speech {

AudioOutput &AudioOutput::real()
{
    static QtAudioOutput output;
    return output;
}

} // namespace speech
