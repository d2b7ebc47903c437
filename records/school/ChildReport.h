// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/SeriesRecord.h"
#include "records/school/SchoolResult.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// One child's page of the class view, read from the school database with a teachers' login: every series
// the child played, newest first, each with its exercises and what the child typed, and the exercises
// the child missed most often.
class ChildReport
{
public:
    struct Missed
    {
        QString Text; // as the record keeps it; ExerciseStatement makes it readable
        int Posed = 0;
        int Misses = 0; // not right at the first try
    };

    static constexpr int MostMissed = 10;

    // childId empty: the practice without a name of schoolClass.
    SchoolResult Load(QSqlDatabase &db, const QString &schoolClass, const QString &childId);

    const QList<SeriesRecord> &Series() const { return Played; }
    const QList<Missed> &MostMissedList() const { return MostMissedRows; }

    // "4 von 5 richtig", and " (abgebrochen)" when the series did not end.
    static QString Result(const SeriesRecord &series);
    // Every answer typed, in order: "13, 15".
    static QString Typed(const ExerciseRecord &exercise);

private:
    QList<SeriesRecord> Played;
    QList<Missed> MostMissedRows;
};
