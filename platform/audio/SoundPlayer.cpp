// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SoundPlayer.h"

#include <algorithm>

namespace win {

namespace {

// Samples written at a time; between two writes the player looks for a sound that cuts this one.
constexpr std::size_t kChunkFrames = 512;

} // namespace

SoundPlayer::SoundPlayer(std::unique_ptr<PcmSink> sink, std::chrono::milliseconds keepOpen)
    : Sink(std::move(sink)), KeepOpen(keepOpen), Thread([this] { Run(); })
{
}

SoundPlayer::~SoundPlayer()
{
    {
        // Quit changes under the mutex, so Run cannot test its condition, miss the change and then
        // sleep through the notification.
        const std::lock_guard<std::mutex> lock(Mutex);
        Quit = true;
    }
    Wake.notify_one();
    Thread.join();
}

void SoundPlayer::Play(const std::string &path)
{
    Ask(path);
}

void SoundPlayer::Play(SoundFile samples)
{
    Ask(std::move(samples));
}

void SoundPlayer::Stop()
{
    Ask(std::monostate{});
}

void SoundPlayer::Ask(Request request)
{
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        // There is one slot and no queue: if A, B and C are asked for before the thread takes any,
        // only C is played.
        Next = std::move(request);
    }
    Wake.notify_one();
}

bool SoundPlayer::Interrupted()
{
    const std::lock_guard<std::mutex> lock(Mutex);
    return Quit || Next.has_value();
}

// The reference stays valid while other files are added, because a std::map never moves its
// elements. A failed decode is kept as an empty sound too, so that path is not read again.
const SoundFile &SoundPlayer::Decoded(const std::string &path)
{
    auto found = DecodedFiles.find(path);
    if (found == DecodedFiles.end())
        found = DecodedFiles.emplace(path, SoundFile::Decode(path)).first;
    return found->second;
}

bool SoundPlayer::PlayOut(const SoundFile &sound)
{
    // The step is counted in samples, not frames: 1024 for stereo, so 2500 samples go out as 1024,
    // 1024 and 452. Channels must be at least 1, or the loop would not advance.
    const std::size_t chunk = kChunkFrames * static_cast<std::size_t>(sound.Channels);
    for (std::size_t at = 0; at < sound.Samples.size(); at += chunk) {
        if (Interrupted()) {
            Sink->Flush();
            return true;
        }
        if (!Sink->Write(sound.Samples.data() + at, std::min(chunk, sound.Samples.size() - at)))
            return false;
    }
    Sink->Drain();
    return true;
}

void SoundPlayer::Run()
{
    bool open = false;
    int openRate = 0;
    int openChannels = 0;
    const SoundFile silence;
    std::unique_lock<std::mutex> lock(Mutex);
    for (;;) {
        // Evaluated with the mutex already held, so it reads the fields itself; calling
        // Interrupted would lock the same mutex twice.
        const auto requested = [this] { return Quit || Next.has_value(); };
        if (open) {
            // False means KeepOpen passed without a request; the output is let go and the next
            // round waits without a time limit.
            if (!Wake.wait_for(lock, KeepOpen, requested)) {
                Sink->Close();
                open = false;
                continue;
            }
        } else {
            Wake.wait(lock, requested);
        }
        if (Quit)
            break;
        const Request request = std::move(*Next);
        // Emptying the slot makes Interrupted report only newer requests; otherwise PlayOut would
        // cut this sound before its first chunk. The lock is then released so that Ask need not
        // wait for decoding or playing.
        Next.reset();
        lock.unlock();
        // A stop has nothing to play: PlayOut has flushed what was playing already.
        const SoundFile *sound = &silence;
        if (const auto *path = std::get_if<std::string>(&request))
            sound = &Decoded(*path);
        else if (const auto *samples = std::get_if<SoundFile>(&request))
            sound = samples;
        if (!sound->Empty()) {
            // An open output keeps its format, so a 44100 Hz sound after a 22050 Hz one needs a
            // new one.
            if (open && (openRate != sound->SampleRate || openChannels != sound->Channels)) {
                Sink->Close();
                open = false;
            }
            if (!open) {
                open = Sink->Open(sound->SampleRate, sound->Channels);
                openRate = sound->SampleRate;
                openChannels = sound->Channels;
            }
            // When opening or writing fails the sound is dropped and open stays or becomes false,
            // so the next sound tries a fresh output.
            if (open && !PlayOut(*sound)) {
                Sink->Close();
                open = false;
            }
        }
        lock.lock();
    }
    lock.unlock();
    if (open) {
        Sink->Flush();
        Sink->Close();
    }
}

} // namespace win
