// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>

// Lets another thread cut the connection of a thread that waits on a server which does not answer (stopped,
// cut off, holding a lock): the socket is shut down, and the waiting call returns at once with an error.
// The server's own timeouts cannot help there, as a stopped server enforces none of them.
class SchoolInterrupt
{
public:
    // By the connection's thread: after it has opened its socket, and before it closes it, so that a
    // socket number the system gives to another file later is never shut down.
    void Attach(int socket);
    void Detach();
    // From any thread. A connection attached later is cut at once.
    void Interrupt();
    bool Interrupted() const;

private:
    mutable std::mutex Mutex;
    int Socket = -1;
    bool Raised = false;
};
