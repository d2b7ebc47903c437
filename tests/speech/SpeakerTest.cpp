// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/Speaker.h"
#include "speech/AudioOutput.h"
#include "speech/engine/EspeakSynthesizer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs a Speaker with the real synthesizer but a recording output, to check what gets played and
// how often playback is cut. The fake installs itself on construction and withdraws on
// destruction, so each test declares it before the Speaker, which is then destroyed first. Play
// keeps just the length of a sound, and the tests recognize a text by comparing that length with
// what secondsOf gets from synthesizing it directly.
class FakeAudioOutput : public speech::AudioOutput
{
public:
    FakeAudioOutput() { install(this); }
    ~FakeAudioOutput() override { install(nullptr); }
    void Play(const speech::Pcm &pcm) override { Played.push_back(pcm.Seconds()); }
    void Stop() override { ++Stops; }
    bool HasDevice() override { return true; }

    std::vector<double> Played;
    int Stops = 0;
};

// Gives -1 when synthesis fails, a length far enough from a real one to fail the comparison within
// 0.2 seconds.
double secondsOf(const QString &text)
{
    const std::optional<speech::Pcm> pcm = speech::EspeakSynthesizer::Synthesize(text);
    return pcm ? pcm->Seconds() : -1;
}

} // namespace

TEST(Speaker, PlaysWhatItWasAskedToSay)
{
    FakeAudioOutput output;
    speech::Speaker speaker;
    speaker.Say(QStringLiteral("Toll gerechnet!"));
    EXPECT_EQ(output.Stops, 1) << "whatever played before is cut at once";
    EXPECT_TRUE(QTest::qWaitFor([&output] { return !output.Played.empty(); }, 10000));
    EXPECT_NEAR(output.Played.front(), secondsOf(QStringLiteral("Toll gerechnet!")), 0.2);
}

// The child types faster than the voice speaks: of texts asked for one after another only the last is
// heard, never an older one after it.
TEST(Speaker, ANewTextCutsTheOlderOnes)
{
    FakeAudioOutput output;
    speech::Speaker speaker;
    // Much shorter than the sentences before it, so the length alone tells which text was played.
    const QString last = QStringLiteral("zwölf minus sieben ist gleich?");
    for (int i = 0; i < 5; ++i)
        speaker.Say(
            QStringLiteral(
                "Das ist ein ziemlich langer Satz Nummer %1, der nicht mehr zählt, weil ein neuer kommt.")
                .arg(i));
    speaker.Say(last);
    // One stop for each Say: five from the loop and one for the last text.
    EXPECT_EQ(output.Stops, 6);
    ASSERT_TRUE(QTest::qWaitFor([&output] { return !output.Played.empty(); }, 10000));
    // Gives an older text time to turn up late; without this wait the size would be checked too
    // early.
    QTest::qWait(300);
    ASSERT_EQ(output.Played.size(), 1u);
    EXPECT_NEAR(output.Played.front(), secondsOf(last), 0.2);
}

TEST(Speaker, StopSilencesWhatIsStillBeingMade)
{
    FakeAudioOutput output;
    speech::Speaker speaker;
    speaker.Say(QStringLiteral("Oh! Nochmal oder Lösen?"));
    speaker.Stop();
    QTest::qWait(1000);
    EXPECT_TRUE(output.Played.empty());
    // One stop from Say and one from Stop.
    EXPECT_EQ(output.Stops, 2);
}

// Closing the program in the middle of a sentence neither waits for it nor plays it afterwards.
TEST(Speaker, GoesAwayWhileSpeaking)
{
    FakeAudioOutput output;
    {
        speech::Speaker speaker;
        speaker.Say(QStringLiteral("Ein Satz, der nie gehört wird, weil das Programm vorher endet."));
    }
    // The speaker is gone but the output is still installed, so a late Play would be recorded.
    QTest::qWait(200);
    EXPECT_TRUE(output.Played.empty());
}
