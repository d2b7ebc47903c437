// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextStream>

#include <functional>

// An administrator's command against the school database ("pimo --init-school-database" and its
// companions): it runs in a thread of its own and ends within BoundSeconds with a German message, whatever
// the server does. A command cut off changes nothing on the server: its transaction never commits.
class SchoolCommand
{
public:
    static constexpr int BoundSeconds = 28;

    // work gets the streams for its output and returns the exit code; 1 when it did not end within
    // boundSeconds (the thread is then left to the end of the process, SchoolThread::AnyAbandoned).
    static int Run(QTextStream &out, QTextStream &err,
                   const std::function<int(QTextStream &, QTextStream &)> &work,
                   int boundSeconds = BoundSeconds);
};
