// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/PcmSink.h"
#include "platform/audio/SoundFile.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace win {

// Plays sound files and samples made in memory (speech) in a thread of its own, so that neither reading a
// file nor a slow sound server ever holds up the caller. A new sound cuts the one playing, as the
// platform's call did, and so does Stop. Each file is read and decoded once and kept, so a sound replayed
// during a series starts at once. The output stays open between sounds that follow closely and is let go
// after a while of silence.
class SoundPlayer
{
public:
    explicit SoundPlayer(std::unique_ptr<PcmSink> sink,
                         std::chrono::milliseconds keepOpen = std::chrono::milliseconds(3000));
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    void Play(const std::string &path);
    // Plays these samples (16-bit, interleaved by channel) instead of a file's.
    void Play(SoundFile samples);
    // Cuts what is playing; nothing follows.
    void Stop();

private:
    void Run();
    const SoundFile &Decoded(const std::string &path);
    // Writes the sound out until it ends or another request comes; false when the output went away.
    bool PlayOut(const SoundFile &sound);
    bool Interrupted();

    std::unique_ptr<PcmSink> Sink;
    const std::chrono::milliseconds KeepOpen;
    std::map<std::string, SoundFile> DecodedFiles; // the player's thread only

    std::mutex Mutex;
    std::condition_variable Wake;
    // Nothing asked for; silence (Stop), a file, or samples.
    using Request = std::variant<std::monostate, std::string, SoundFile>;
    void Ask(Request request);

    std::optional<Request> Next;
    bool Quit = false;

    std::thread Thread; // last: it starts once everything above is there
};

} // namespace win
