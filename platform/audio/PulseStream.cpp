// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/PulseStream.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/simple.h>

#include <chrono>

namespace win {

namespace {

// How much the server holds ahead of what is heard: short enough that a new sound cuts the old one
// without a noticeable delay, long enough for a busy machine.
constexpr pa_usec_t kBufferUs = 50000;

// How long ServerAnswers waits for a server that is there but busy.
constexpr std::chrono::milliseconds kAnswerWait{500};

} // namespace

PulseStream::~PulseStream()
{
    Close();
}

bool PulseStream::Open(int sampleRate, int channels)
{
    // A second Open replaces the first connection; without this its handle would be lost when
    // Stream is overwritten below.
    Close();
    pa_sample_spec sample{};
    sample.format = PA_SAMPLE_S16NE;
    sample.rate = static_cast<std::uint32_t>(sampleRate);
    sample.channels = static_cast<std::uint8_t>(channels);
    // The range is checked on the original int, since the cast to eight bits above would turn 257
    // channels into a valid 1.
    if (sampleRate <= 0 || channels <= 0 || channels > static_cast<int>(PA_CHANNELS_MAX) ||
        !pa_sample_spec_valid(&sample))
        return false;
    pa_buffer_attr buffer{};
    // A field of -1 leaves the choice to the server. Only tlength is set: for 48 kHz stereo, 50 ms
    // is 48000 * 4 / 20 = 9600 bytes.
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferUs, &sample));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    Stream = pa_simple_new(nullptr, "Pimo", PA_STREAM_PLAYBACK, nullptr, "Klang", &sample, nullptr, &buffer,
                           &error);
    return Stream != nullptr;
}

bool PulseStream::Write(const std::int16_t *samples, std::size_t count)
{
    int error = 0;
    // count covers the samples of all channels, while libpulse wants bytes: 512 stereo frames come
    // as 1024 samples and go out as 2048 bytes.
    return Stream && pa_simple_write(Stream, samples, count * sizeof(std::int16_t), &error) == 0;
}

void PulseStream::Flush()
{
    int error = 0;
    if (Stream)
        pa_simple_flush(Stream, &error);
}

void PulseStream::Drain()
{
    int error = 0;
    if (Stream)
        pa_simple_drain(Stream, &error);
}

void PulseStream::Close()
{
    if (Stream)
        pa_simple_free(Stream);
    // The null pointer lets Close run twice, as when the destructor follows an explicit call, and
    // makes a later Write return false.
    Stream = nullptr;
}

bool PulseStream::ServerAnswers()
{
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "Pimo");
    bool ready = false;
    // Asking must not start a server either.
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        // The deadline is fixed once, so each event handled in the loop shortens the remaining
        // wait instead of starting it anew.
        const auto until = std::chrono::steady_clock::now() + kAnswerWait;
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            ready = state == PA_CONTEXT_READY;
            const auto left = until - std::chrono::steady_clock::now();
            if (ready || !PA_CONTEXT_IS_GOOD(state) || left <= std::chrono::steady_clock::duration::zero())
                break;
            // The timeout is in microseconds, at most 500000 here, which fits an int. The check
            // above keeps it from being negative, which would mean waiting without limit.
            const auto leftUs = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
            if (pa_mainloop_prepare(loop, static_cast<int>(leftUs)) < 0 || pa_mainloop_poll(loop) < 0 ||
                pa_mainloop_dispatch(loop) < 0)
                break;
        }
        pa_context_disconnect(context);
    }
    // The context uses the loop's API, so it is released before the loop is freed.
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(loop);
    return ready;
}

} // namespace win
