// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One exercise in the boxes of adaptive practice, for one child and kind.
struct LeitnerCard
{
    QString Text; // the exercise as shown, which identifies it within its kind
    QString Solution;
    int Box = 1;         // 1: missed, 2: right at the first try once since, 3: learned
    QString ChangedIn;   // the series in which its box last changed
    QDateTime UpdatedAt; // UTC
    QString Exercise;    // the whole exercise as JSON (ExerciseCodec), to pose it again

    friend bool operator==(const LeitnerCard &, const LeitnerCard &) = default;
};

// The cards of one child (empty id: without a name) and kind, as they are written together.
struct KindCards
{
    QString ChildId;
    QString Kind;
    QList<LeitnerCard> Cards;
};
