// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

class QSemaphore;

// The only way the GUI thread waits for the record's writer: bounded, and never on a child's key, a
// series' start or end. Tests install a fake to see that no such wait was made.
class WriterWait : public win::Seam<WriterWait>
{
public:
    virtual ~WriterWait() = default;
    // Waits at most limitMs for done; what names the wait ("close", "flush"). True when done came.
    virtual bool Wait(QSemaphore &done, int limitMs, const char *what) = 0;
    static WriterWait &real();
};
