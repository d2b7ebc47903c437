// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ExerciseOutcome.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// One posed exercise as the record keeps it.
struct ExerciseRecord
{
    QString id;          // a UUID made on this machine
    int seq = 0;         // position in its series, from 1
    QDateTime posedAt;   // UTC
    QString text;        // as shown, e.g. "7 + 5 = "
    QStringList answers; // every answer typed, in order
    QString solution;    // the answer as it is typed: "12", or ">" of a comparison
    ExerciseOutcome outcome = ExerciseOutcome::Cancelled;
    int retries = 0;    // presses of "Nochmal"
    double seconds = 0; // from posing to the final answer
};
