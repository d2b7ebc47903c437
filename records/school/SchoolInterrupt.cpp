// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolInterrupt.h"

#include <sys/socket.h>

void SchoolInterrupt::attach(int socket)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    socket_ = socket;
    if (interrupted_ && socket_ >= 0)
        ::shutdown(socket_, SHUT_RDWR);
}

void SchoolInterrupt::detach()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    socket_ = -1;
}

void SchoolInterrupt::interrupt()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    interrupted_ = true;
    if (socket_ >= 0)
        ::shutdown(socket_, SHUT_RDWR);
}

bool SchoolInterrupt::interrupted() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return interrupted_;
}
