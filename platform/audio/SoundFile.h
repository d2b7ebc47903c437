// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace win {

// A sound file decoded to 16-bit samples, interleaved by channel. Any format that libsndfile reads will do
// (the shipped sounds are plain PCM wave files). A file that is missing, not a regular file, larger than
// a sound of the program can be, or not a sound at all decodes to nothing: sounds are an extra, and a
// broken one stays silent.
struct SoundFile
{
    int SampleRate = 0;
    int Channels = 0;
    std::vector<std::int16_t> Samples;

    bool Empty() const { return Samples.empty(); }

    static SoundFile Decode(const std::string &path);
};

} // namespace win
