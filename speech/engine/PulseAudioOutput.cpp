// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/engine/PulseAudioOutput.h"

#include "platform/audio/PulseStream.h"

#include <cstring>

namespace speech {

// Copies each utterance into a mono sound held in memory and moves that into the player; stopping
// is passed on to the player, and the device query to the stream class.
PulseAudioOutput::PulseAudioOutput() : PulseAudioOutput(std::make_unique<win::PulseStream>()) {}

PulseAudioOutput::PulseAudioOutput(std::unique_ptr<win::PcmSink> sink) : Player(std::move(sink)) {}

void PulseAudioOutput::Play(const Pcm &pcm)
{
    win::SoundFile speech;
    speech.SampleRate = pcm.SampleRate;
    speech.Channels = 1;
    speech.Samples.resize(static_cast<std::size_t>(pcm.SampleCount()));
    // The byte count comes from the resized vector, so resize has to run first.
    std::memcpy(speech.Samples.data(), pcm.Samples.constData(), speech.Samples.size() * sizeof(std::int16_t));
    Player.Play(std::move(speech));
}

void PulseAudioOutput::Stop()
{
    Player.Stop();
}

bool PulseAudioOutput::HasDevice()
{
    return win::PulseStream::ServerAnswers();
}

} // namespace speech
