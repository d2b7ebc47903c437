// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/RecordFilter.h"

#include <QDate>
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
        QString kind;
        QString title; // of its latest series
        int count = 0;
        int firstTry = 0;
        double medianSeconds = 0;
        Trend trend = Trend::Unknown;
        double firstTryShare() const { return count ? double(firstTry) / count : 0; }
    };
    struct Day
    {
        QDate day;
        int count = 0;
        int firstTry = 0;
        double firstTryShare() const { return count ? double(firstTry) / count : 0; }
    };
    struct Wrong
    {
        QString text; // without the trailing " = "
        int count = 0;
    };

    static ProgressStatistics Compute(RecordStore &store, const RecordFilter &filter, const QDate &today);
    // The same from every row, as a file without totals needs it.
    static ProgressStatistics Scan(RecordStore &store, const RecordFilter &filter, const QDate &today);

    int total = 0;
    int firstTry = 0;
    QList<Kind> kinds;      // in the order the menu offers them (by command number, descending)
    QList<Day> days;        // days with exercises within the chart's weeks, oldest first
    QList<Wrong> mostWrong; // most often missed first
    bool complete = true;
};
