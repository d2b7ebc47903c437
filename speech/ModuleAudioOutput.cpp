// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/ModuleAudioOutput.h"

#include "speech/SpeechEngine.h"
#include "speech/SpeechModule.h"

namespace speech {

// Forwards playback to an output that the speech engine creates on demand. Play and HasDevice go
// through Output, which keeps what it made; without an engine they do nothing and answer false.
ModuleAudioOutput::ModuleAudioOutput() = default;
ModuleAudioOutput::~ModuleAudioOutput() = default;

AudioOutput *ModuleAudioOutput::Output()
{
    // A failed attempt leaves the pointer empty, so the next call asks again.
    if (!LazyOutput) {
        if (SpeechEngine *engine = SpeechModule::Engine())
            LazyOutput.reset(engine->CreateOutput());
    }
    return LazyOutput.get();
}

void ModuleAudioOutput::Play(const Pcm &pcm)
{
    if (AudioOutput *made = Output())
        made->Play(pcm);
}

bool ModuleAudioOutput::HasDevice()
{
    AudioOutput *made = Output();
    return made && made->HasDevice();
}

void ModuleAudioOutput::Stop()
{
    if (LazyOutput)
        LazyOutput->Stop();
}

} // namespace speech
