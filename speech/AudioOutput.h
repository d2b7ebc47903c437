// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"
#include "speech/Pcm.h"

namespace speech {

// Plays synthesised speech without blocking; play cuts what is playing.
class AudioOutput : public win::Seam<AudioOutput>
{
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const Pcm &pcm) = 0;
    virtual void Stop() = 0;
    // Whether there is a device to play on at all.
    virtual bool HasDevice() = 0;

    static AudioOutput &real();
};

} // namespace speech
