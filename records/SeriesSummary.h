// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// One series as the history lists it: when, what, and how it went, without its exercises.
struct SeriesSummary
{
    QString id;
    QString childName;
    int command = 0;
    QString kind;
    QString title;
    int limit = 0;          // the typed limit of a kind that asks for one
    QDateTime startedAt;    // UTC
    int count = 0;          // exercises the series was to have
    int answered = 0;       // exercises that got an answer
    int firstTry = 0;       // right at the first try
    int retries = 0;        // presses of "Nochmal"
    int solutionsShown = 0; // exercises whose solution was shown
    QString reward;         // picture or joke file; empty without a reward
    // Ended before its last exercise was answered.
    bool Cancelled() const { return answered < count; }
};
