// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ExerciseOutcome.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// One posed exercise as the record keeps it.
struct ExerciseRecord
{
    QString Id;          // a UUID made on this machine
    int Seq = 0;         // position in its series, from 1
    QDateTime PosedAt;   // UTC
    QString Text;        // as shown, e.g. "7 + 5 = "
    QStringList Answers; // every answer typed, in order
    QString Solution;    // the answer as it is typed: "12", or ">" of a comparison
    ExerciseOutcome Outcome = ExerciseOutcome::Cancelled;
    int Retries = 0;    // presses of "Nochmal"
    double Seconds = 0; // from posing to the final answer
};
