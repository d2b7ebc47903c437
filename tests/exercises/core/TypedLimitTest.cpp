// SPDX-License-Identifier: GPL-3.0-or-later
// The limit a child or a parent types, for every kind that asks for one: where a generator's range
// begins and ends, and the German words when a limit lies outside.
#include "exercises/core/TypedLimit.h"
#include "exercises/core/Draw.h"
#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/GeneratorTable.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedLimit, EveryAskingKindTakesItsRangeAndItsPreset)
{
    // Counts the kinds that ask, so that the test cannot pass by skipping them all.
    int asking = 0;
    for (const ExerciseKind &kind : ExerciseKinds::All()) {
        if (!kind.AsksLimit())
            continue;
        ++asking;
        SCOPED_TRACE(kind.Name);
        // The lower end comes from the generator table, the upper one from the kind. Both ends
        // belong to the range, so one step beyond either must bring a message.
        const qint16 smallest = GeneratorTable::SmallestLimit(kind.Generator);
        const qint16 largest = TypedLimit::LargestOf(kind);
        ASSERT_LE(smallest, largest);
        EXPECT_EQ(TypedLimit::Problem(kind, smallest), std::nullopt);
        EXPECT_EQ(TypedLimit::Problem(kind, largest), std::nullopt);
        EXPECT_EQ(TypedLimit::Problem(kind, TypedLimit::PresetOf(kind)), std::nullopt) << "the preset works";
        EXPECT_NE(TypedLimit::Problem(kind, qint16(smallest - 1)), std::nullopt);
        EXPECT_NE(TypedLimit::Problem(kind, qint16(largest + 1)), std::nullopt);
        // What the limit query offers at first is also what a series poses something from.
        Draw draw(1);
        EXPECT_TRUE(GeneratorTable::Make(kind.Generator, TypedLimit::PresetOf(kind), draw).IsPosed());
    }
    EXPECT_GT(asking, 0);
}

TEST(TypedLimit, TheWordsForALimitOutside)
{
    const ExerciseKind *plus = nullptr;
    const ExerciseKind *row = nullptr;
    // Takes the first asking kind of each sort: one with a LargestLimit of its own, which answers
    // with its RangeMessage, and one without, which gets the general words. The pointers are used
    // after the loop, so All() has to hand out kinds that stay in place.
    for (const ExerciseKind &kind : ExerciseKinds::All()) {
        if (!kind.AsksLimit())
            continue;
        if (kind.LargestLimit && !row)
            row = &kind;
        if (!kind.LargestLimit && !plus)
            plus = &kind;
    }
    // Both pointers are dereferenced from here on; a list that lacks either sort stops the test
    // first.
    ASSERT_TRUE(plus && row);
    const qint16 smallest = GeneratorTable::SmallestLimit(plus->Generator);
    struct Row
    {
        const char *Name;
        const ExerciseKind &Kind;
        qint16 Limit;
        QString Words;
    };
    const Row rows[] = {
        {"BelowTheSmallest", *plus, qint16(smallest - 1),
         QStringLiteral("Die Grenze muss mindestens %1 sein.").arg(smallest)},
        {"AboveTwoDigits", *plus, qint16(TypedLimit::Largest + 1),
         QStringLiteral("Die Grenze darf höchstens 99 sein.")},
        {"ARowOutsideItsRange", *row, qint16(row->LargestLimit + 1), QString::fromUtf8(row->RangeMessage)},
        {"ARowBelowItsRange", *row, qint16(GeneratorTable::SmallestLimit(row->Generator) - 1),
         QString::fromUtf8(row->RangeMessage)},
    };
    // Wrapping the expected words in an optional makes a missing message an ordinary mismatch;
    // nothing has to be unwrapped.
    for (const Row &r : rows)
        EXPECT_EQ(TypedLimit::Problem(r.Kind, r.Limit), std::optional<QString>(r.Words)) << r.Name;
}

} // namespace
