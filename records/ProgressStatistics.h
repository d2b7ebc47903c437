// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/RecordFilter.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class RecordStore;

// What the progress view shows, read from the record's running totals (the same at a million answers as
// at a hundred), or worked out in one pass over the rows where there are none. Exercises of a cancelled
// series that were never answered do not count.
class ProgressStatistics
{
public:
    // The trend compares the share right at the first try of the last two weeks with the two before.
    static constexpr int TrendDays = 14;
    // The daily chart covers the last eight weeks.
    static constexpr int ChartDays = 56;
    static constexpr int MostWrongShown = 10;

    enum class Trend { Unknown, Better, Same, Worse };

    struct Kind
    {
        QString ShortName;
        QString Title; // of its latest series
        int Count = 0;
        int FirstTry = 0;
        double MedianSeconds = 0;
        Trend Direction = Trend::Unknown;
        double FirstTryShare() const { return Count ? double(FirstTry) / Count : 0; }
    };
    struct Day
    {
        QDate Date;
        int Count = 0;
        int FirstTry = 0;
        double FirstTryShare() const { return Count ? double(FirstTry) / Count : 0; }
    };
    struct Wrong
    {
        QString Text; // as recorded::Missed shows it: "7 + 5: 11, 13"
        int Count = 0;
    };
    // One child's line of "Alle Kinder" (practice without a name is one, too).
    struct Child
    {
        QString Name; // empty: without a name
        int Count = 0;
        int FirstTry = 0;
        QDateTime Last; // UTC, the latest series
        double FirstTryShare() const { return Count ? double(FirstTry) / Count : 0; }
    };
    // Wrong answers shown for one of the most missed, the most frequent first, taken from this many of
    // the latest misses, so that finding them costs the same at a million answers as at a hundred.
    static constexpr int TypedShown = 4;
    static constexpr int TypedFromLatest = 2000;

    static ProgressStatistics Compute(RecordStore &store, const RecordFilter &filter, const QDate &today);
    // The same from every row, as a file without totals needs it.
    static ProgressStatistics Scan(RecordStore &store, const RecordFilter &filter, const QDate &today);

    int Total = 0;
    int FirstTry = 0;
    QList<Kind> Kinds;      // in the order the menu offers them (by command number, descending)
    QList<Day> Days;        // days with exercises within the chart's weeks, oldest first
    QList<Wrong> MostWrong; // most often missed first
    QList<Child> Children;  // by name, without a name last
    bool Complete = true;
};
