// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ExerciseRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One series with its exercises, as the record keeps it.
struct SeriesRecord
{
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
    QList<ExerciseRecord> exercises;
};
