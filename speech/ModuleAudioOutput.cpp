// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/ModuleAudioOutput.h"

#include "speech/SpeechEngine.h"
#include "speech/SpeechModule.h"

namespace speech {

ModuleAudioOutput::ModuleAudioOutput() = default;
ModuleAudioOutput::~ModuleAudioOutput() = default;

AudioOutput *ModuleAudioOutput::output()
{
    if (!output_) {
        if (SpeechEngine *engine = SpeechModule::Engine())
            output_.reset(engine->createOutput());
    }
    return output_.get();
}

void ModuleAudioOutput::play(const Pcm &pcm)
{
    if (AudioOutput *made = output())
        made->play(pcm);
}

bool ModuleAudioOutput::hasDevice()
{
    AudioOutput *made = output();
    return made && made->hasDevice();
}

void ModuleAudioOutput::stop()
{
    if (output_)
        output_->stop();
}

} // namespace speech
