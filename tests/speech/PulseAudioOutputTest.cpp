// SPDX-License-Identifier: GPL-3.0-or-later
// Speech plays through the sound module's player: the engine's samples reach the output as they were
// made (rate, one channel, 16-bit in the machine's order), a stop or the next text cuts them without the
// caller waiting, and without a sound server there is no device and nothing is heard.
#include "speech/engine/PulseAudioOutput.h"
#include "speech/engine/EspeakSynthesizer.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using win::test::RecordingSink;
using win::test::SinkLog;

speech::Pcm spoken(const QString &text)
{
    std::optional<speech::Pcm> pcm = speech::EspeakSynthesizer::Synthesize(text);
    EXPECT_TRUE(pcm.has_value()) << "the German voice is missing";
    return pcm.value_or(speech::Pcm{});
}

// The samples as the output got them, in the byte layout of speech::Pcm.
QByteArray bytesOf(const std::vector<std::int16_t> &samples)
{
    return QByteArray(reinterpret_cast<const char *>(samples.data()),
                      static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
}

} // namespace

TEST(PulseAudioOutput, PlaysTheEnginesSamplesAsTheyWereMade)
{
    const speech::Pcm pcm = spoken(QStringLiteral("drei plus vier ist gleich sieben"));
    ASSERT_GT(pcm.SampleRate, 0);
    SinkLog log;
    speech::PulseAudioOutput output(std::make_unique<RecordingSink>(log));
    output.Play(pcm);
    ASSERT_TRUE(log.WaitFor("drain"));
    const std::lock_guard<std::mutex> lock(log.Mutex);
    EXPECT_EQ(log.Events.front(), "open " + std::to_string(pcm.SampleRate) + "/1");
    EXPECT_TRUE(bytesOf(log.Written) == pcm.Samples) << "the speech reaches the output changed";
}

// A stop and the next text each cut what is being played; the caller returns while the output is stuck.
TEST(PulseAudioOutput, AStopOrTheNextTextCutsTheSpeech)
{
    const speech::Pcm longer =
        spoken(QStringLiteral("Das ist ein ziemlich langer Satz, der nicht zu Ende gesprochen wird."));
    const speech::Pcm next = spoken(QStringLiteral("neun mal sieben"));
    SinkLog log;
    log.Held = true;
    speech::PulseAudioOutput output(std::make_unique<RecordingSink>(log));
    output.Play(longer);
    ASSERT_TRUE(log.WaitFor("write"));
    output.Play(next);
    log.Release();
    ASSERT_TRUE(log.WaitFor("drain"));
    std::size_t writes = 0;
    {
        const std::lock_guard<std::mutex> lock(log.Mutex);
        EXPECT_EQ(log.Count("flush"), 1u) << "the rest of the older text is dropped";
        ASSERT_GE(log.Written.size(), static_cast<std::size_t>(next.SampleCount()));
        const std::vector<std::int16_t> tail(log.Written.end() - next.SampleCount(), log.Written.end());
        EXPECT_TRUE(bytesOf(tail) == next.Samples) << "the newer text is heard whole";
        log.Held = true;
        writes = log.Count("write");
    }
    output.Play(longer);
    ASSERT_TRUE(log.WaitFor("write", writes + 1));
    output.Stop();
    log.Release();
    ASSERT_TRUE(log.WaitFor("flush", 2)) << "a stop cuts the speech";
    const std::lock_guard<std::mutex> lock(log.Mutex);
    EXPECT_EQ(log.Count("drain"), 1u) << "nothing plays after a stop";
    EXPECT_LT(log.Written.size(), static_cast<std::size_t>(longer.SampleCount() + next.SampleCount()));
}

TEST(PulseAudioOutput, WithoutASoundServerThereIsNoDeviceAndNothingIsHeard)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/pimo-test/native");
    {
        speech::PulseAudioOutput output;
        EXPECT_FALSE(output.HasDevice());
        output.Play(spoken(QStringLiteral("Toll gerechnet!")));
        output.Stop();
        output.Play(spoken(QStringLiteral("Nochmal?")));
    }
    qunsetenv("PULSE_SERVER");
}
