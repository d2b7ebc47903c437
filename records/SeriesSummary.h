// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// One series as the history lists it: when, what, and how it went, without its exercises.
struct SeriesSummary
{
    QString Id;
    QString ChildName;
    int Command = 0;
    QString Kind;
    QString Title;
    int Limit = 0;          // the typed limit of a kind that asks for one
    QDateTime StartedAt;    // UTC
    int Count = 0;          // exercises the series was to have
    int Answered = 0;       // exercises that got an answer
    int FirstTry = 0;       // right at the first try
    int Retries = 0;        // presses of "Nochmal"
    int SolutionsShown = 0; // exercises whose solution was shown
    QString Reward;         // picture or joke file; empty without a reward
    // Ended before its last exercise was answered.
    bool Cancelled() const { return Answered < Count; }
};
