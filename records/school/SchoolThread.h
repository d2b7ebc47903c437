// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/SchoolInterrupt.h"

#include <memory>

class QThread;

// A thread that talks to the school's server, and the bound on waiting for it. Ending it cuts its
// connection and waits at most the bound; a thread still caught after that (in a connection attempt, which
// nothing can cut) is left to end by itself, and the process, once its windows are closed and its files
// written, ends without it (AnyAbandoned).
class SchoolThread
{
public:
    // How long closing Pimo waits for a school thread.
    static constexpr int EndBoundMs = 1500;

    // Takes the thread (not yet started) and the interrupt its connections are made with.
    explicit SchoolThread(QThread *thread,
                          std::shared_ptr<SchoolInterrupt> interrupt = std::make_shared<SchoolInterrupt>());
    ~SchoolThread();
    SchoolThread(const SchoolThread &) = delete;
    SchoolThread &operator=(const SchoolThread &) = delete;

    QThread *Thread() const { return ServerThread; }
    // For the connections of the thread; outlives a thread left running.
    std::shared_ptr<SchoolInterrupt> Interrupt() const { return SharedInterrupt; }

    // Cuts the connection, asks the thread's event loop to quit and waits up to ms; whether it ended.
    // Either way the thread is no longer this object's: one still running deletes itself when it ends.
    bool Finish(int ms);

    // Whether a school thread left running has not ended yet.
    static bool AnyAbandoned();

private:
    QThread *ServerThread;
    std::shared_ptr<SchoolInterrupt> SharedInterrupt;
};
