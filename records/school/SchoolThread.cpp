// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolThread.h"

#include <QThread>

#include <atomic>
#include <mutex>
#include <utility>

namespace {

// Threads left running and not yet ended.
std::atomic<int> abandoned{0};

} // namespace

SchoolThread::SchoolThread(QThread *thread, std::shared_ptr<SchoolInterrupt> interrupt)
    : ServerThread(thread), SharedInterrupt(std::move(interrupt))
{
}

SchoolThread::~SchoolThread()
{
    if (ServerThread)
        (void)Finish(EndBoundMs); // whether it ended or was left, nothing more to do here
}

bool SchoolThread::Finish(int ms)
{
    QThread *thread = std::exchange(ServerThread, nullptr);
    if (!thread)
        return true;
    // Whether the thread has ended and whether it was left, decided under one lock: the thread may end at
    // any moment, also while it is being left.
    struct Fate
    {
        std::mutex Mutex;
        bool Ended = false;
        bool Left = false;
    };
    const auto fate = std::make_shared<Fate>();
    // Direct: runs in the thread itself as it ends, whether or not an event loop still runs here.
    QObject::connect(
        thread, &QThread::finished, thread,
        [fate, thread] {
            const std::lock_guard<std::mutex> lock(fate->Mutex);
            fate->Ended = true;
            if (fate->Left) {
                --abandoned;
                thread->deleteLater();
            }
        },
        Qt::DirectConnection);
    SharedInterrupt->Interrupt();
    thread->quit();
    if (thread->isRunning() && !thread->wait(ms)) {
        const std::lock_guard<std::mutex> lock(fate->Mutex);
        if (!fate->Ended) {
            fate->Left = true;
            ++abandoned;
            return false;
        }
    }
    thread->wait();
    delete thread;
    return true;
}

bool SchoolThread::AnyAbandoned()
{
    return abandoned.load() > 0;
}
