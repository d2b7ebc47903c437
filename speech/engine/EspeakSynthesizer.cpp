// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/engine/EspeakSynthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>

namespace speech {

namespace {

struct Run
{
    Pcm *Collected;
    const std::function<bool()> *Cancelled;
    bool Stopped = false;
};

int collect(short *wav, int count, espeak_EVENT *events)
{
    auto *run = static_cast<Run *>(events ? events->user_data : nullptr);
    if (!run)
        return 0;
    if (*run->Cancelled && (*run->Cancelled)()) {
        run->Stopped = true;
        return 1;
    }
    if (wav && count > 0)
        run->Collected->Samples.append(reinterpret_cast<const char *>(wav), qsizetype(count) * 2);
    return 0;
}

std::mutex &libraryLock()
{
    static std::mutex lock;
    return lock;
}

// The sample rate once the library and the German voice are ready, else 0. Tried once per process.
int sampleRate()
{
    static const int rate = [] {
        // Without DONT_EXIT the library ends the whole process when its data is missing.
        const int hz = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (hz <= 0)
            return 0;
        if (espeak_SetVoiceByName("de") != EE_OK)
            return 0;
        espeak_SetParameter(espeakRATE, EspeakSynthesizer::Rate, 0);
        espeak_SetSynthCallback(collect);
        return hz;
    }();
    return rate;
}

} // namespace

std::optional<Pcm> EspeakSynthesizer::Synthesize(const QString &text, const std::function<bool()> &cancelled)
{
    const std::lock_guard<std::mutex> guard(libraryLock());
    Pcm pcm;
    pcm.SampleRate = sampleRate();
    if (pcm.SampleRate == 0)
        return std::nullopt;
    Run run{&pcm, &cancelled};
    const QByteArray utf8 = text.toUtf8();
    // Plain text only: no markup and no phoneme codes, as a parent's own praise text arrives here too.
    const espeak_ERROR result = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &run);
    if (result != EE_OK || run.Stopped)
        return std::nullopt;
    return pcm;
}

} // namespace speech
