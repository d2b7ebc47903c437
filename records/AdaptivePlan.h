// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ExerciseOutcome.h"
#include "records/LeitnerCard.h"

#include <QList>

#include <optional>

// Where repeated exercises stand in one series. The exercises due from earlier series come at every
// third place (2, 5, 8, ...); an exercise missed in this series comes back once, two places later at the
// earliest. Together they never take more than a third of the series; every other place is drawn as
// without adaptive practice.
class AdaptivePlan
{
public:
    AdaptivePlan(int count, QList<LeitnerCard> due);

    // The exercise to pose at place seq (from 1), or nothing when it is drawn as usual.
    std::optional<LeitnerCard> Next(int seq);
    // Files the end of the exercise at place seq.
    void Ended(int seq, const LeitnerCard &card, ExerciseOutcome outcome);

private:
    struct Missed
    {
        LeitnerCard Card;
        int Seq;
    };

    int Count;
    int Budget;
    QList<LeitnerCard> Due;
    QList<Missed> ComingBack;
    QList<QString> Repeated; // texts already brought back in this series
};
