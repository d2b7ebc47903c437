// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/PcmSink.h"
#include "support/SinkLog.h"

#include <string>

namespace win::test {

// A sound player's output that writes down what it is asked to do (SinkLog), for the tests of the
// player and of what plays through it.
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
    bool Write(const std::int16_t *samples, std::size_t count) override
    {
        Log.Add("write");
        std::unique_lock<std::mutex> lock(Log.Mutex);
        Log.Changed.wait(lock, [&] { return !Log.Held; });
        Log.Samples += count;
        Log.Written.insert(Log.Written.end(), samples, samples + count);
        return true;
    }
    void Flush() override { Log.Add("flush"); }
    void Drain() override { Log.Add("drain"); }
    void Close() override { Log.Add("close"); }

private:
    SinkLog &Log;
};

} // namespace win::test
