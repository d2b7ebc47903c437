// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>

// A row of the local record checked before it goes to the school: the same bounds the server holds a
// pupils' login to (migration 3), so that a row the server would refuse never holds up the rows after it.
// What is certain is mended (a child's id that is no UUID, an empty one); the rest is refused with a
// German reason for the parents.
class SchoolRowCheck
{
public:
    // The server's figures.
    static constexpr int MaxText = 200;
    static constexpr int MaxExercises = 100;
    static constexpr int MaxAnswers = 10;
    static constexpr int MaxAnswerLength = 20;
    static constexpr int MaxRetries = 100;
    static constexpr int MaxSeconds = 7 * 24 * 3600;
    static constexpr int FutureSlackSeconds = 24 * 3600;

    // The record's columns in this order:
    //   series: id, child_id, child_name, command, kind, title, limit, started_at, ended_at, count,
    //           right_count, rewarded, reward
    //   exercise: id, series_id, seq, posed_at, text, answers, solution, outcome, retries, seconds
    // become the values the server takes; the reason when a row cannot go (empty: it can).
    static QString Series(QVariantList &row);
    static QString Exercise(QVariantList &row);

    // A record's id as the server keeps it: a UUID as it is, any other text as a UUID derived from it
    // (the same every time), empty as none.
    static QVariant ServerId(const QVariant &id);
};
