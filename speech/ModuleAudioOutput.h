// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/AudioOutput.h"

#include <memory>

namespace speech {

// The program's audio output for speech: the speech module's, made on the first utterance. Stopping
// before anything was said loads nothing.
class ModuleAudioOutput : public AudioOutput
{
public:
    ModuleAudioOutput();
    ~ModuleAudioOutput() override;

    void Play(const Pcm &pcm) override;
    void Stop() override;
    bool HasDevice() override;

private:
    AudioOutput *Output();

    std::unique_ptr<AudioOutput> LazyOutput;
};

} // namespace speech
