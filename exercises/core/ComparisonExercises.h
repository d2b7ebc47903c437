// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

class Draw;

// The makers of the comparisons "7 ? 3" and "12+40 ? 30+25": they draw until the two sides differ, so
// the answer is always "<" or ">".
class ComparisonExercises
{
public:
    // Left from 1 to limit − 2, right from 1 to limit − 1, times the multiplier.
    static Exercise MakeTwoNumbers(Draw &draw, qint16 limit, qint16 multiplier);
    // "p+q ? s+t" with p ≠ q and s ≠ t.
    static Exercise MakeTwoSums(Draw &draw, qint16 limit);
    // "p+q ? s-t" with p ≠ q and s greater than t.
    static Exercise MakeSumWithDifference(Draw &draw, qint16 limit);

private:
    static Exercise MakeSums(Draw &draw, qint16 limit, bool difference);
};
