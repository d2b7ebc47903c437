// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player writes in its own thread to an output that may be slow or absent: the caller never
// waits, a new sound cuts the one playing, and a missing output or a broken file stays silent.
#include "platform/audio/SoundPlayer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::string shipped(const char *name)
{
    return std::string(PIMO_SOURCE_DIR) + "/resources/data/" + name;
}

// What the player did to its output, in order: "open 22050/1", "write", "flush", "drain", "close".
struct SinkLog
{
    std::mutex Mutex;
    std::condition_variable Changed;
    std::vector<std::string> Events;
    std::size_t Samples = 0;
    bool Available = true;
    // While set, a write waits: a sound server that takes its time.
    bool Held = false;

    void Add(std::string event)
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        Events.push_back(std::move(event));
        Changed.notify_all();
    }
    // Waits until the event has happened COUNT times; false after a generous while.
    bool WaitFor(const std::string &event, std::size_t count = 1)
    {
        std::unique_lock<std::mutex> lock(Mutex);
        return Changed.wait_for(lock, 10s, [&] { return Count(event) >= count; });
    }
    std::size_t Count(const std::string &event) const
    {
        return static_cast<std::size_t>(std::count(Events.begin(), Events.end(), event));
    }
    void Release()
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        Held = false;
        Changed.notify_all();
    }
};

class RecordingSink : public win::PcmSink
{
public:
    explicit RecordingSink(SinkLog &log) : Log(log) {}

    bool Open(int sampleRate, int channels) override
    {
        const std::lock_guard<std::mutex> lock(Log.Mutex);
        Log.Events.push_back("open " + std::to_string(sampleRate) + "/" + std::to_string(channels));
        Log.Changed.notify_all();
        return Log.Available;
    }
    bool Write(const std::int16_t *, std::size_t count) override
    {
        Log.Add("write");
        std::unique_lock<std::mutex> lock(Log.Mutex);
        Log.Changed.wait(lock, [&] { return !Log.Held; });
        Log.Samples += count;
        return true;
    }
    void Flush() override { Log.Add("flush"); }
    void Drain() override { Log.Add("drain"); }
    void Close() override { Log.Add("close"); }

private:
    SinkLog &Log;
};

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
