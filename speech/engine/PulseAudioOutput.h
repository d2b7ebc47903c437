// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/SoundPlayer.h"
#include "speech/AudioOutput.h"

#include <memory>

namespace speech {

// Speech through the sound module's player (platform/audio), straight to the sound server: the
// synthesised samples are handed to the player's thread, so neither a slow server nor a missing one
// holds up the child, and without a server the speech is simply not heard.
class PulseAudioOutput : public AudioOutput
{
public:
    PulseAudioOutput();
    // Plays into this output instead of the sound server, for the tests.
    explicit PulseAudioOutput(std::unique_ptr<win::PcmSink> sink);

    void Play(const Pcm &pcm) override;
    void Stop() override;
    bool HasDevice() override;

private:
    win::SoundPlayer Player;
};

} // namespace speech
