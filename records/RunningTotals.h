// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ExerciseOutcome.h"
#include "records/RecordFilter.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class QSqlDatabase;
class QSqlError;

// What "Lernstand..." shows, kept as the rows are written, so that it costs the same at a million
// answers as at a hundred: per child, kind and local day the answers and those right at the first try;
// per child and kind the seconds (in tenths, for the median); per child and exercise how often it was
// missed. A child is its id (empty: without a name) and the name the rows carry. Exercises never
// answered (of a cancelled series) count nowhere. The basic facts have their own table (FactTable).
class RunningTotals
{
public:
    // The tables, for the schema's step that brings them in.
    static const QList<const char *> &Tables();

    // Counts one exercise row new to the file (its ordinal), in the caller's transaction.
    [[nodiscard]] static bool Post(QSqlDatabase &db, const QString &childId, const QString &childName,
                                   const QString &kind, int command, const QString &title, qint64 ordinal,
                                   const QString &posedAtIso, const QString &exerciseText,
                                   ExerciseOutcome outcome, double seconds, QSqlError &error);
    // Builds the totals from the exercises already recorded (a file of an older version).
    [[nodiscard]] static QSqlError Fill(QSqlDatabase &db);

    // The exercise as the list of the most missed names it: without its trailing " = ".
    static QString MissedText(const QString &text);
    // Seconds as the totals keep them: tenths, from 0 to an hour.
    static int Tenths(double seconds);

    struct Kind
    {
        QString ShortName;
        QString Title; // of its latest series
        int Command = 0;
        int Count = 0;
        int FirstTry = 0;
        int Recent = 0, RecentRight = 0;   // in the last fortnight
        int Earlier = 0, EarlierRight = 0; // in the one before
        QMap<int, int> AnswersByTenths;    // how many answers took so many tenths of a second
    };
    struct Day
    {
        QDate Date;
        int Count = 0;
        int FirstTry = 0;
    };
    struct Figures
    {
        QList<Kind> Kinds;
        QList<Day> Days;                           // from chartStart to today, oldest first
        QList<std::pair<QString, int>> MostMissed; // most often first, then by text
    };
    struct Window
    {
        QDate EarlierStart, RecentStart, ChartStart, Today;
        int MostMissed = 10;
    };
    // The figures of the filtered children; nothing when the tables could not be read.
    static std::optional<Figures> Read(QSqlDatabase &db, const RecordFilter &filter, const Window &window);
};
