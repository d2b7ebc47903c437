// SPDX-License-Identifier: GPL-3.0-or-later
// The series' random draw: the range of its values, a seed that replays the same sequence, and PIMO_SEED.
#include "exercises/core/Draw.h"

#include <QList>
#include <gtest/gtest.h>

// Each test builds its own generator from a fixed seed, so failures repeat exactly. The state they
// share is the process environment, which the last test sets and clears again. Raw values are
// checked first, then their scaling to a bound, then the exact numbers that recorded exercises
// depend on.
TEST(Draw, ValuesStayInRangeAndASeedRepeatsTheSequence)
{
    Draw first(1234);
    QList<int> values;
    for (int i = 0; i < 1000; ++i) {
        const int value = first.Next();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
        values.append(value);
    }
    // Built after the first generator has given all its values, so the replay can come from the
    // seed alone.
    Draw again(1234);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(again.Next(), values[i]);
}

TEST(Draw, ScalesEveryValueBelowItsBound)
{
    struct Row
    {
        const char *Name;
        qint16 N;
        int Low;
        int High;
        // Chooses the call: plain scaling gives 0 to N-1, the other 1 to N-1. A bound of 0 still
        // gives one value, 0 or 1.
        bool AtLeast1;
    };
    const Row rows[] = {
        {"Zero", 0, 0, 0, false},          {"One", 1, 0, 0, false},
        {"Ten", 10, 0, 9, false},          {"AtLeast1OfTwo", 2, 1, 1, true},
        {"AtLeast1OfTen", 10, 1, 9, true}, {"AtLeast1OfZero", 0, 1, 1, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Draw draw(7);
        QList<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = row.AtLeast1 ? draw.AtLeast1(row.N) : draw(row.N);
            ASSERT_GE(value, row.Low);
            ASSERT_LE(value, row.High);
            if (!seen.contains(value))
                seen.append(value);
        }
        // With the range asserted above, counting distinct values is enough: for Ten, 9 - 0 + 1 =
        // 10 different values must have come up.
        EXPECT_EQ(seen.size(), row.High - row.Low + 1) << "every value is drawn";
    }
}

TEST(Draw, TheFirstValueIsThatOfTheCLibrarysGenerator)
{
    // Seeded with 1, the classic generator's first values; exercises recorded with it stay the same.
    Draw draw(1);
    // Exact values catch a changed formula that would still stay in range and repeat itself.
    EXPECT_EQ(draw.Next(), 16838);
    EXPECT_EQ(draw.Next(), 5758);
    EXPECT_EQ(draw.Next(), 10113);
}

TEST(Draw, PimoSeedReplacesEverySeriesSeed)
{
    qputenv("PIMO_SEED", "7");
    const quint32 a = Draw::SeriesSeed(1);
    const quint32 b = Draw::SeriesSeed(99999);
    // Cleared before the checks, because the variable would also reach the later calls and other
    // tests in this process.
    qunsetenv("PIMO_SEED");
    EXPECT_EQ(a, 7u);
    EXPECT_EQ(b, 7u);
    EXPECT_EQ(Draw::SeriesSeed(1), 1u) << "without the variable the time counts again";
    // 0x12345 is 74565; less 65536 that leaves 9029, which is 0x2345.
    EXPECT_EQ(Draw::SeriesSeed(0x12345), 0x2345u) << "the low 16 bits of the seconds";
}
