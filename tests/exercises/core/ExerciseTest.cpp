// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise as text, which the screen reader, speech and the record all read from here.
#include "exercises/core/Exercise.h"

#include <gtest/gtest.h>

namespace {

// Builds one exercise of each layout and reads it back in three forms: as shown with some typed
// text, as solved, and as posed for the record. The open mark depends on how much is typed, so the
// rows step from nothing to a full answer.
TEST(Exercise, LinesAsText)
{
    // The solution 12 makes the answer two digits long, which is why "1" still shows the open
    // mark.
    const Exercise one = Exercise::OneLine(QStringLiteral("7 + 5 = "), 12);
    // The blanks around the first line are there to be trimmed; the joined texts must not show
    // them.
    const Exercise two =
        Exercise::TwoLines(QStringLiteral(" sei a=12 und b=7 "), QStringLiteral("dann a + b = "), 19);
    // The last argument says whether the left side is larger: 52 against 55 is not, so the solved
    // line has "<".
    const Exercise compare = Exercise::Comparing(QStringLiteral("12+40"), QStringLiteral("30+25"), false);
    struct Row
    {
        const char *Name;
        const Exercise &Posed;
        const char *Typed;
        const char *Shown;
    };
    const Row rows[] = {
        {"NothingTypedIsOpen", one, "", "7 + 5 = ?"},
        {"PartOfTheAnswerStaysOpen", one, "1", "7 + 5 = 1?"},
        {"TheWholeAnswerIsClosed", one, "12", "7 + 5 = 12"},
        {"TheFirstLineGoesBefore", two, "", "sei a=12 und b=7, dann a + b = ?"},
        {"TheFirstLineWithAnAnswer", two, "19", "sei a=12 und b=7, dann a + b = 19"},
        {"AnOpenComparisonHasItsSlot", compare, "", "12+40 ? 30+25"},
        {"AComparisonShowsTheSymbolTyped", compare, ">", "12+40 > 30+25"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.Posed.ShownLine(QString::fromLatin1(row.Typed)), QString::fromLatin1(row.Shown))
            << row.Name;

    EXPECT_EQ(one.SolvedLine(), QStringLiteral("7 + 5 = 12"));
    EXPECT_EQ(two.SolvedLine(), QStringLiteral("dann a + b = 19"));
    EXPECT_EQ(compare.SolvedLine(), QStringLiteral("12+40 < 30+25"));

    // The record's text, which stored records hold: unlike the board's, with " / " and no open mark.
    EXPECT_EQ(one.PosedLine(), QStringLiteral("7 + 5 = "));
    EXPECT_EQ(two.PosedLine(), QStringLiteral("sei a=12 und b=7 / dann a + b = "));
    EXPECT_EQ(compare.PosedLine(), QStringLiteral("12+40 ? 30+25"));
}

TEST(Exercise, NoExerciseIsNoLine)
{
    // A default-made exercise stands for none, and its text must be empty rather than a lone
    // separator.
    EXPECT_FALSE(Exercise().IsPosed());
    EXPECT_EQ(Exercise().PosedLine(), QString());
}

} // namespace
