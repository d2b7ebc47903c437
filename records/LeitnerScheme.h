// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ExerciseOutcome.h"
#include "records/LeitnerCard.h"

#include <QList>

#include <functional>

// The three boxes of adaptive practice for one child and kind. A missed exercise (wrong, or solved by
// "Lösen") goes into box 1; each later series in which it is right at the first try moves it up one box;
// in box 3 it is learned and no longer comes back. Missing it again puts it back into box 1.
class LeitnerScheme
{
public:
    static constexpr int Missed = 1;
    static constexpr int RightOnce = 2;
    static constexpr int Learned = 3;

    explicit LeitnerScheme(QList<LeitnerCard> cards = {});

    // At most a third of a series may be repeated exercises.
    static int MaxRepeats(int count) { return count / 3; }
    // The exercises that come back in a new series of count exercises: those first for which prefer holds,
    // then box 1 before box 2, within a box the longest unchanged first, at most MaxRepeats(count).
    QList<LeitnerCard> Due(int count, const std::function<bool(const LeitnerCard &)> &prefer = {}) const;
    // Files the end of an exercise posed in the series seriesId.
    void Record(const QString &text, const QString &solution, ExerciseOutcome outcome,
                const QString &seriesId, const QDateTime &now, const QString &exercise = {});

    const QList<LeitnerCard> &Cards() const { return Deck; }

private:
    QList<LeitnerCard> Deck;
};
