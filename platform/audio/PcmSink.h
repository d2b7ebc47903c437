// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace win {

// Where the sound player writes its samples: the sound server, or a test's recorder. Every call may
// block, so only the player's own thread makes them.
class PcmSink
{
public:
    virtual ~PcmSink() = default;
    // Opens the output for 16-bit samples of this rate and channel count; false when there is none (no
    // sound server, no device), and the sound is then not heard.
    virtual bool Open(int sampleRate, int channels) = 0;
    // Writes interleaved samples, waiting while the output's buffer is full; false when the output has
    // gone away.
    virtual bool Write(const std::int16_t *samples, std::size_t count) = 0;
    // Drops what is buffered and not yet heard.
    virtual void Flush() = 0;
    // Waits until what is buffered has been heard.
    virtual void Drain() = 0;
    virtual void Close() = 0;
};

} // namespace win
