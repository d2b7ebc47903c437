// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

#include <span>

class Draw;

// The generator numbers that the exercise kinds name (0 to 24, 25 to 29 for the times tables and
// dividing, 30 to 32 for the facts not yet sure): what each makes from a limit and the series' draw, the
// smallest limit at which it can make anything, and how its exercises are shown. Numbers 7, 13 and 14 have no
// maker.
class GeneratorTable
{
public:
    using Maker = Exercise (*)(Draw &draw, qint16 limit);

    struct Generator
    {
        qint16 Number;
        Maker Make; // nullptr: the number poses nothing
        // Below it no draw passes the maker's test and nothing is posed.
        qint16 SmallestLimit;
        Exercise::Line Kind;
    };

    // The series of a menu's facts not yet sure: their exercises come from the child's record; the
    // generator only stands in should the record give none.
    static constexpr qint16 FactsPlus = 30;
    static constexpr qint16 FactsMinus = 31;
    static constexpr qint16 FactsTimes = 32;

    // In the order of their numbers.
    static std::span<const Generator> All();
    // nullptr for a number outside the table.
    static const Generator *Find(qint16 number);
    // The next exercise of the generator; none for a number without a maker or a limit without any
    // exercise.
    static Exercise Make(qint16 number, qint16 limit, Draw &draw);
    // 1 for a number outside the table.
    static qint16 SmallestLimit(qint16 number);
};
