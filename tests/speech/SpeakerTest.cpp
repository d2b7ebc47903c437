// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/Speaker.h"
#include "speech/AudioOutput.h"
#include "speech/engine/EspeakSynthesizer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FakeAudioOutput : public speech::AudioOutput
{
public:
    FakeAudioOutput() { install(this); }
    ~FakeAudioOutput() override { install(nullptr); }
    void play(const speech::Pcm &pcm) override { played.push_back(pcm.seconds()); }
    void stop() override { ++stops; }
    bool hasDevice() override { return true; }

    std::vector<double> played;
    int stops = 0;
};

double secondsOf(const QString &text)
{
    const std::optional<speech::Pcm> pcm = speech::EspeakSynthesizer::Synthesize(text);
    return pcm ? pcm->seconds() : -1;
}

} // namespace

TEST(Speaker, PlaysWhatItWasAskedToSay)
{
    FakeAudioOutput output;
    speech::Speaker speaker;
    speaker.say(QStringLiteral("Toll gerechnet!"));
    EXPECT_EQ(output.stops, 1) << "whatever played before is cut at once";
    EXPECT_TRUE(QTest::qWaitFor([&output] { return !output.played.empty(); }, 10000));
    EXPECT_NEAR(output.played.front(), secondsOf(QStringLiteral("Toll gerechnet!")), 0.2);
}

// The child types faster than the voice speaks: of texts asked for one after another only the last is
// heard, never an older one after it.
TEST(Speaker, ANewTextCutsTheOlderOnes)
{
    FakeAudioOutput output;
    speech::Speaker speaker;
    const QString last = QStringLiteral("zwölf minus sieben ist gleich?");
    for (int i = 0; i < 5; ++i)
        speaker.say(
            QStringLiteral(
                "Das ist ein ziemlich langer Satz Nummer %1, der nicht mehr zählt, weil ein neuer kommt.")
                .arg(i));
    speaker.say(last);
    EXPECT_EQ(output.stops, 6);
    ASSERT_TRUE(QTest::qWaitFor([&output] { return !output.played.empty(); }, 10000));
    QTest::qWait(300);
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_NEAR(output.played.front(), secondsOf(last), 0.2);
}

TEST(Speaker, StopSilencesWhatIsStillBeingMade)
{
    FakeAudioOutput output;
    speech::Speaker speaker;
    speaker.say(QStringLiteral("Oh! Nochmal oder Lösen?"));
    speaker.stop();
    QTest::qWait(1000);
    EXPECT_TRUE(output.played.empty());
    EXPECT_EQ(output.stops, 2);
}

// Closing the program in the middle of a sentence neither waits for it nor plays it afterwards.
TEST(Speaker, GoesAwayWhileSpeaking)
{
    FakeAudioOutput output;
    {
        speech::Speaker speaker;
        speaker.say(QStringLiteral("Ein Satz, der nie gehört wird, weil das Programm vorher endet."));
    }
    QTest::qWait(200);
    EXPECT_TRUE(output.played.empty());
}
