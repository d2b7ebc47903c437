// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/ModuleAudioOutput.h"

#include "speech/SpeechEngine.h"
#include "speech/SpeechModule.h"

namespace speech {

// Forwards speech to an output that the speech module creates and this object owns.
ModuleAudioOutput::ModuleAudioOutput() = default;
ModuleAudioOutput::~ModuleAudioOutput() = default;

void ModuleAudioOutput::play(const Pcm &pcm)
{
    // Without an engine output_ stays null, so this utterance is dropped and the next one asks
    // again.
    if (!output_) {
        if (SpeechEngine *engine = SpeechModule::Engine())
            output_.reset(engine->createOutput());
    }
    if (output_)
        output_->play(pcm);
}

void ModuleAudioOutput::stop()
{
    if (output_)
        output_->stop();
}

} // namespace speech
