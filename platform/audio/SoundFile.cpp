// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SoundFile.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

// Ten minutes of stereo at 48 kHz: far above any sound of the program, and a bound on the memory a
// damaged or foreign file can take.
constexpr sf_count_t kMaxSamples = 10LL * 60 * 48000 * 2;
constexpr int kMaxChannels = 8;
constexpr off_t kMaxFileBytes = kMaxSamples * 4;

// The file as a descriptor when it is a regular file of a sound's size. Opened without blocking, so that
// a pipe in a sound's place cannot hold the player.
int openRegular(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kMaxFileBytes) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

SoundFile SoundFile::Decode(const std::string &path)
{
    SoundFile sound;
    const int fd = openRegular(path);
    if (fd < 0)
        return sound;
    SF_INFO info{};
    SNDFILE *file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!file) {
        ::close(fd);
        return sound;
    }
    if (info.channels >= 1 && info.channels <= kMaxChannels && info.samplerate > 0 && info.frames > 0 &&
        info.frames <= kMaxSamples / info.channels) {
        sound.Samples.resize(static_cast<std::size_t>(info.frames * info.channels));
        const sf_count_t read = sf_readf_short(file, sound.Samples.data(), info.frames);
        sound.Samples.resize(static_cast<std::size_t>(read > 0 ? read * info.channels : 0));
        sound.SampleRate = info.samplerate;
        sound.Channels = info.channels;
    }
    sf_close(file);
    return sound;
}

} // namespace win
