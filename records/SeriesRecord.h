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

    QString id;      // a UUID made on this machine
    QString childId; // empty: practised without a name
    QString childName;
    int command = 0; // menu command number
    QString kind;    // stable short kind name, e.g. "plus-10"
    QString title;
    int limit = 0;
    QDateTime startedAt; // UTC
    QDateTime endedAt;   // UTC
    int count = 0;
    int rightCount = 0;
    bool rewarded = false;
    QString reward; // picture file or joke file name; empty without a reward
    State state = State::Ended;
    QList<ExerciseRecord> exercises;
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
