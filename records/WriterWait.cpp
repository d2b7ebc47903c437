// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/WriterWait.h"

#include <QSemaphore>

namespace {

// Waits on the semaphore itself for up to the given milliseconds and tells whether it was
// acquired; real() hands out one shared instance, made at its first call.
class SemaphoreWait : public WriterWait
{
public:
    // QSemaphore takes a negative limit as no limit, so limitMs must be 0 or more for the wait to
    // stay bounded.
    bool Wait(QSemaphore &done, int limitMs, const char *) override { return done.tryAcquire(1, limitMs); }
};

} // namespace

WriterWait &WriterWait::real()
{
    static SemaphoreWait wait;
    return wait;
}
