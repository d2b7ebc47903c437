// SPDX-License-Identifier: GPL-3.0-or-later
// libespeak-ng is not linked into the program but loaded with the speech module when it first speaks; this
// checks that the module of the build loads and speaks, also off the GUI thread.
#include "speech/SpeechModule.h"
#include "speech/AudioOutput.h"
#include "speech/SpeechEngine.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

TEST(SpeechModule, LoadsOnceAndSpeaksFromAnyThread)
{
    // The first call comes from the speech thread in the program.
    std::thread first([] { EXPECT_NE(speech::SpeechModule::Engine(), nullptr); });
    first.join();
    speech::SpeechEngine *engine = speech::SpeechModule::Engine();
    ASSERT_NE(engine, nullptr);
    const std::optional<speech::Pcm> pcm = engine->Synthesize(QStringLiteral("drei plus vier"), {});
    ASSERT_TRUE(pcm.has_value());
    EXPECT_GT(pcm->Seconds(), 0.3);

    const std::unique_ptr<speech::AudioOutput> output(engine->CreateOutput());
    ASSERT_NE(output, nullptr);
    output->Play(*pcm);
    output->Stop();
}
