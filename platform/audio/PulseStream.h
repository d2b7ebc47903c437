// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/PcmSink.h"

struct pa_simple;

namespace win {

// A playback stream on the desktop's sound server (PulseAudio, or PipeWire in its place), through
// libpulse's blocking client. Its buffer is short, so that a sound that cuts another is heard at once.
class PulseStream : public PcmSink
{
public:
    ~PulseStream() override;

    bool Open(int sampleRate, int channels) override;
    bool Write(const std::int16_t *samples, std::size_t count) override;
    void Flush() override;
    void Drain() override;
    void Close() override;

    // Whether a sound server answers within a short while, for "is there anything to play on". Asked from
    // the caller's thread; a server that is not running answers at once.
    static bool ServerAnswers();

private:
    pa_simple *Stream = nullptr;
};

} // namespace win
