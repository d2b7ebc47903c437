// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/engine/PulseAudioOutput.h"

#include "platform/audio/PulseStream.h"

#include <cstring>

namespace speech {

PulseAudioOutput::PulseAudioOutput() : PulseAudioOutput(std::make_unique<win::PulseStream>()) {}

PulseAudioOutput::PulseAudioOutput(std::unique_ptr<win::PcmSink> sink) : Player(std::move(sink)) {}

void PulseAudioOutput::play(const Pcm &pcm)
{
    win::SoundFile speech;
    speech.SampleRate = pcm.sampleRate;
    speech.Channels = 1;
    speech.Samples.resize(static_cast<std::size_t>(pcm.sampleCount()));
    std::memcpy(speech.Samples.data(), pcm.samples.constData(), speech.Samples.size() * sizeof(std::int16_t));
    Player.Play(std::move(speech));
}

void PulseAudioOutput::stop()
{
    Player.Stop();
}

bool PulseAudioOutput::hasDevice()
{
    return win::PulseStream::ServerAnswers();
}

} // namespace speech
