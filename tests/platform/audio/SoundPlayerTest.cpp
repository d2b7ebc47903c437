// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player writes in its own thread to an output that may be slow or absent: the caller never
// waits, a new sound cuts the one playing, and a missing output or a broken file stays silent.
#include "platform/audio/SoundPlayer.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;
using win::test::RecordingSink;
using win::test::SinkLog;

std::string shipped(const char *name)
{
    return std::string(PIMO_SOURCE_DIR) + "/resources/data/" + name;
}

std::size_t samplesOf(const char *name)
{
    return win::SoundFile::Decode(shipped(name)).Samples.size();
}

} // namespace

TEST(SoundPlayer, PlaysTheWholeSoundAndLetsTheOutputGoAfterASilence)
{
    SinkLog log;
    {
        win::SoundPlayer player(std::make_unique<RecordingSink>(log), 50ms);
        player.Play(shipped("hihoo.wav"));
        ASSERT_TRUE(log.WaitFor("close"));
    }
    const std::lock_guard<std::mutex> lock(log.Mutex);
    EXPECT_EQ(log.Events.front(), "open 22050/1");
    EXPECT_EQ(log.Samples, samplesOf("hihoo.wav"));
    EXPECT_EQ(log.Count("drain"), 1u) << "a short sound is only heard once the buffer is drained";
    EXPECT_EQ(log.Count("flush"), 0u);
}

TEST(SoundPlayer, ANewSoundCutsThePlayingOneWithoutTheCallerWaiting)
{
    SinkLog log;
    log.Held = true;
    win::SoundPlayer player(std::make_unique<RecordingSink>(log), 10s);
    player.Play(shipped("beifall.wav"));
    ASSERT_TRUE(log.WaitFor("write"));
    // The output is stuck in a write: these calls return all the same.
    player.Play(shipped("gemein.wav"));
    player.Play(shipped("tusch.wav"));
    log.Release();
    ASSERT_TRUE(log.WaitFor("drain"));
    const std::lock_guard<std::mutex> lock(log.Mutex);
    EXPECT_EQ(log.Count("flush"), 1u) << "what was left of the first sound is dropped";
    EXPECT_EQ(log.Count("open 22050/1"), 1u) << "the same format keeps the output open";
    EXPECT_LT(log.Samples, samplesOf("beifall.wav") + samplesOf("tusch.wav"));
    EXPECT_GE(log.Samples, samplesOf("tusch.wav")) << "the last sound asked for plays to its end";
}

TEST(SoundPlayer, NoOutputOrABrokenFileStaysSilent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SinkLog log;
    log.Available = false;
    win::SoundPlayer player(std::make_unique<RecordingSink>(log), 10s);
    player.Play(dir.filePath(QStringLiteral("missing.wav")).toStdString());
    player.Play(shipped("hihoo.wav"));
    ASSERT_TRUE(log.WaitFor("open 22050/1"));
    // A sound server that comes later is used by the next sound.
    {
        const std::lock_guard<std::mutex> lock(log.Mutex);
        log.Available = true;
    }
    player.Play(shipped("hihoo.wav"));
    ASSERT_TRUE(log.WaitFor("drain"));
    const std::lock_guard<std::mutex> lock(log.Mutex);
    EXPECT_EQ(log.Count("open 22050/1"), 2u);
    EXPECT_EQ(log.Samples, samplesOf("hihoo.wav"));
}
