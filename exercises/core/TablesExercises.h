// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

class Draw;

// The makers of the times tables and of dividing, written with the signs of German schools: "·" for
// times, ":" for division. A single row deals its factors 1 to 10 each once per round, so that a series
// of ten goes through the whole row; the mixed kinds practise rows 2 to 9 with factors 1 to 10.
class TablesExercises
{
public:
    // "f · row = ", f dealt from 1 to 10.
    static Exercise MakeTimesRow(Draw &draw, qint16 row);
    // "f · r = ", r from 2 to 9 and f from 1 to 10.
    static Exercise MakeTimesMixed(Draw &draw);
    // "(f·divisor) : divisor = ", f dealt from 1 to 10.
    static Exercise MakeDivisionBy(Draw &draw, qint16 divisor);
    // "(f·d) : d = ", d from 2 to 9 and f from 1 to 10.
    static Exercise MakeDivisionMixed(Draw &draw);
    // One of the two mixed kinds, each with the same chance.
    static Exercise MakeTimesOrDivision(Draw &draw);

private:
    static Exercise Times(qint16 factor, qint16 row);
    static Exercise Division(qint16 quotient, qint16 divisor);
    // 2 to 9.
    static qint16 MixedRow(Draw &draw);
    // 1 to 10.
    static qint16 MixedFactor(Draw &draw);
};
