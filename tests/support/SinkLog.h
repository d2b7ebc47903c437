// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace win::test {

// What the player did to its output, in order: "open 22050/1", "write", "flush", "drain", "close".
struct SinkLog
{
    std::mutex Mutex;
    std::condition_variable Changed;
    std::vector<std::string> Events;
    std::size_t Samples = 0;
    std::vector<std::int16_t> Written;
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
        return Changed.wait_for(lock, std::chrono::seconds(10), [&] { return Count(event) >= count; });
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

} // namespace win::test
