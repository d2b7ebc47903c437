// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// An exercise as a teacher reads it in a list, from the text the record keeps of what the child saw:
// "7 + 5 = " becomes "7 + 5", a comparison gets its sign ("4 ? 1" becomes "4 > 1"), and the two lines of
// an unknown become one statement ("sei a = 50, dann a + 17").
class ExerciseStatement
{
public:
    static QString Of(const QString &shownText);
    // The same without the answer: a comparison keeps its slot ("4 ? 1"), next to what the child typed.
    static QString Posed(const QString &shownText);
};
