// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

#include <array>
#include <functional>

class Draw;

// The makers of the exercises answered with a number on one line. A maker with a loop draws all its
// operands anew until they pass its test; at a limit that no draw passes it poses none.
class NumberExercises
{
public:
    // f × factor, f from 1 to 9.
    static Exercise MakeMultiplication(Draw &draw, qint16 factor);
    // divisor × q : divisor, q from 1 to range − 1.
    static Exercise MakeDivision(Draw &draw, qint16 range, qint16 divisor);
    // x + y with low < x + y < high × step, both multiples of step.
    static Exercise MakeAddition(Draw &draw, qint16 low, qint16 high, qint16 step);
    // b + 1, b from 1 to limit − 2.
    // Any sum of two numbers from 0 to 10, any difference of a number up to 20 and a smaller one.
    static Exercise MakeAnyAddition(Draw &draw);
    static Exercise MakeAnySubtraction(Draw &draw);
    static Exercise MakeSuccessor(Draw &draw, qint16 limit);
    // x+y+z below limit, written without blanks.
    static Exercise MakeLongAddition(Draw &draw, qint16 limit);
    // x − y with x > y and x − y ≥ low, both multiples of step.
    static Exercise MakeSubtraction(Draw &draw, qint16 low, qint16 high, qint16 step);
    // b − 1, b from 1 to limit − 2; 0 is a possible solution.
    static Exercise MakePredecessor(Draw &draw, qint16 limit);
    // x-y-z above 0, written without blanks.
    static Exercise MakeLongSubtraction(Draw &draw, qint16 limit);

private:
    using Terms = std::array<qint16, 3>;
    // The three terms of a long exercise: the first from 1 to limit − 3, the others from 1 to limit − 1,
    // drawn until accept holds; false when no draw passed.
    static bool DrawThree(Draw &draw, qint16 limit, Terms &terms,
                          const std::function<bool(const Terms &)> &accept);
};
