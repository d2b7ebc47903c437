// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

class Draw;

// The makers of the exercises with letters: a first line states what a and b stand for, the second asks
// for a value. Each draws x (1 to limit − 2) and y (1 to limit − 1) until their sum stays below the
// limit (adding) or x is the greater (subtracting).
class UnknownsExercises
{
public:
    // "sei a=x und b=y", "dann a + b = " or "dann a - b = ".
    static Exercise MakeTwoUnknowns(Draw &draw, qint16 limit, bool plus);
    // "sei a = x", "dann a + y = " or "dann a - y = ".
    static Exercise MakeOneUnknown(Draw &draw, qint16 limit, bool plus);
    // " sei a + y = x+y" or "sei a - y = x−y", "dann a = ": asks for x.
    static Exercise MakeEquation(Draw &draw, qint16 limit, bool plus);

private:
    // Draws x and y as above; false when no draw passed.
    static bool DrawOperands(Draw &draw, qint16 limit, bool plus, qint16 &x, qint16 &y);
};
