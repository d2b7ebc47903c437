// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/engine/EspeakEngine.h"

#include "speech/engine/EspeakSynthesizer.h"
#include "speech/engine/PulseAudioOutput.h"

namespace speech {

// Connects the program's engine interface to the synthesizer and the player. It holds no state
// itself: synthesis is a static call, and each CreateOutput makes a new object.
std::optional<Pcm> EspeakEngine::Synthesize(const QString &text, const std::function<bool()> &cancelled)
{
    return EspeakSynthesizer::Synthesize(text, cancelled);
}

AudioOutput *EspeakEngine::CreateOutput()
{
    return new PulseAudioOutput;
}

} // namespace speech
