// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ExerciseRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One series with its exercises, as the record keeps it.
struct SeriesRecord
{
    // Open while the child practises: written exercise by exercise. Broken off: the program ended before
    // the series did (a signal, a logout, a crash); closed so at the next start.
    enum class State { Open, Ended, BrokenOff };

    QString Id;      // a UUID made on this machine
    QString ChildId; // empty: practised without a name
    QString ChildName;
    int Command = 0; // menu command number
    QString Kind;    // stable short kind name, e.g. "plus-10"
    QString Title;
    int Limit = 0;
    QDateTime StartedAt; // UTC
    QDateTime EndedAt;   // UTC
    int Count = 0;
    int RightCount = 0;
    bool Rewarded = false;
    QString Reward; // picture file or joke file name; empty without a reward
    State Status = State::Ended;
    QList<ExerciseRecord> Exercises;
};

namespace series_state {

// The state as the record's column and the journal spell it.
inline QString storedName(SeriesRecord::State state)
{
    switch (state) {
    case SeriesRecord::State::Open:
        return QStringLiteral("open");
    case SeriesRecord::State::BrokenOff:
        return QStringLiteral("broken_off");
    case SeriesRecord::State::Ended:
        break;
    }
    return QStringLiteral("ended");
}

inline SeriesRecord::State fromStoredName(const QString &name)
{
    if (name == QLatin1String("open"))
        return SeriesRecord::State::Open;
    if (name == QLatin1String("broken_off"))
        return SeriesRecord::State::BrokenOff;
    return SeriesRecord::State::Ended;
}

} // namespace series_state
