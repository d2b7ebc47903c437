// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One exercise as a sheet prints it: what the child reads and, for the answer key, what belongs in the
// writing space.
struct WorksheetItem
{
    enum class Shape {
        Line,       // "7 + 5 =" and a writing space
        TwoLines,   // a statement, then "dann a + b =" and a writing space; never split
        Comparison, // two sides with a slot for "<" or ">" between them
    };

    Shape Form = Shape::Line;
    QString FirstLine; // the statement of a two-line exercise
    QString Question;  // the text up to and including "=", or the left side of a comparison
    QString Right;     // the right side of a comparison
    QString Solution;  // the number, or "<" / ">"

    friend bool operator==(const WorksheetItem &, const WorksheetItem &) = default;
};
