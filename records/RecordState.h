// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// Whether the learning record keeps up with the practice: how many series wait in memory and why the
// file refused them. Shown to the parents only, never over a child's series.
struct RecordState
{
    // Why the last write failed, as far as the file says.
    enum class Problem {
        None,
        Locked,   // another program holds the file
        ReadOnly, // the file or its folder may not be written
        Full,     // no space left (or the write failed on the disk)
        Damaged,  // not a learning record, or broken
        NoDriver, // Qt's SQLite driver is missing
        Newer,    // written by a newer Pimo, only read
    };

    int WaitingSeries = 0;
    Problem Cause = Problem::None;
    QDateTime WaitingSince; // UTC; null while nothing waits

    // "Nicht gespeichert: 3 Reihen warten – die Datei ist gesperrt"; empty while nothing waits.
    QString ParentLine() const;
    // The German end of that line for a problem: "die Datei ist gesperrt".
    static QString Reason(Problem problem);

    friend bool operator==(const RecordState &, const RecordState &) = default;
};
