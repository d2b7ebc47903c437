// SPDX-License-Identifier: GPL-3.0-or-later
// The table of generator numbers: the smallest limit of each is the first at which it poses anything,
// and numbers without a maker pose nothing.
#include "exercises/core/GeneratorTable.h"
#include "exercises/core/Draw.h"

#include <gtest/gtest.h>

TEST(GeneratorTable, HoldsTheNumbers0To32InOrder)
{
    ASSERT_EQ(GeneratorTable::All().size(), 33u);
    for (qint16 number = 0; number < 33; ++number) {
        EXPECT_EQ(GeneratorTable::All()[number].Number, number);
        EXPECT_EQ(GeneratorTable::Find(number), &GeneratorTable::All()[number]);
    }
    EXPECT_EQ(GeneratorTable::Find(-1), nullptr);
    EXPECT_EQ(GeneratorTable::Find(33), nullptr);
}

TEST(GeneratorTable, TheSmallestLimitIsTheFirstThatPosesAnything)
{
    for (const GeneratorTable::Generator &generator : GeneratorTable::All()) {
        if (!generator.Make)
            continue;
        SCOPED_TRACE(generator.Number);
        Draw draw(1);
        const Exercise atSmallest = GeneratorTable::Make(generator.Number, generator.SmallestLimit, draw);
        EXPECT_TRUE(atSmallest.IsPosed());
        EXPECT_EQ(atSmallest.Kind, generator.Kind);
        if (generator.SmallestLimit <= 1)
            continue;
        // One below, no draw can pass: the bounded search gives up and poses nothing.
        const Exercise below =
            GeneratorTable::Make(generator.Number, qint16(generator.SmallestLimit - 1), draw);
        EXPECT_FALSE(below.IsPosed());
        EXPECT_TRUE(below.DisplayText.isEmpty());
        EXPECT_TRUE(below.SolvedText.isEmpty());
        EXPECT_EQ(below.AnswerLength, 0);
    }
}

TEST(GeneratorTable, NumbersWithoutAGeneratorPoseNothing)
{
    for (const qint16 number : {qint16(7), qint16(13), qint16(14), qint16(33), qint16(-1)}) {
        SCOPED_TRACE(number);
        Draw draw(1);
        EXPECT_FALSE(GeneratorTable::Make(number, 10, draw).IsPosed());
        EXPECT_EQ(draw.Next(), Draw(1).Next()) << "nothing was drawn";
    }
    EXPECT_EQ(GeneratorTable::SmallestLimit(99), 1);
}
