// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolInterrupt.h"

#include <sys/socket.h>

// Interrupt marks and cuts, Attach cuts what is already marked; one mutex orders the two, so
// neither order loses the cut. shutdown leaves the descriptor open; closing it stays with the
// connection.
void SchoolInterrupt::Attach(int socket)
{
    const std::lock_guard<std::mutex> lock(Mutex);
    Socket = socket;
    if (Raised && Socket >= 0)
        ::shutdown(Socket, SHUT_RDWR);
}

void SchoolInterrupt::Detach()
{
    const std::lock_guard<std::mutex> lock(Mutex);
    Socket = -1;
}

void SchoolInterrupt::Interrupt()
{
    const std::lock_guard<std::mutex> lock(Mutex);
    Raised = true;
    if (Socket >= 0)
        ::shutdown(Socket, SHUT_RDWR);
}

bool SchoolInterrupt::Interrupted() const
{
    const std::lock_guard<std::mutex> lock(Mutex);
    return Raised;
}
