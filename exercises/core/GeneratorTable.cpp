// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/GeneratorTable.h"

#include "exercises/core/ComparisonExercises.h"
#include "exercises/core/NumberExercises.h"
#include "exercises/core/TablesExercises.h"
#include "exercises/core/UnknownsExercises.h"

#include <algorithm>

namespace {

using N = NumberExercises;
using C = ComparisonExercises;
using U = UnknownsExercises;
using T = TablesExercises;
using Line = Exercise::Line;
using G = GeneratorTable::Generator;

// Some kinds do not read their limit (5, 6, 11, 12): their ranges are fixed.
const G kGenerators[] = {
    {0, [](Draw &d, qint16 l) { return N::MakeMultiplication(d, l); }, 1, Line::One},
    {1, [](Draw &d, qint16 l) { return N::MakeDivision(d, 10, l); }, 1, Line::One},
    {2, [](Draw &d, qint16 l) { return N::MakeAddition(d, 1, l, 1); }, 3, Line::One},
    {3, [](Draw &d, qint16 l) { return N::MakeSuccessor(d, l); }, 1, Line::One},
    {4, [](Draw &d, qint16 l) { return N::MakeLongAddition(d, l); }, 4, Line::One},
    {5, [](Draw &d, qint16) { return N::MakeAddition(d, 10, 20, 1); }, 1, Line::One},
    {6, [](Draw &d, qint16) { return N::MakeAddition(d, 1, 100, 10); }, 1, Line::One},
    {7, nullptr, 1, Line::One},
    {8, [](Draw &d, qint16 l) { return N::MakeSubtraction(d, 1, l, 1); }, 3, Line::One},
    {9, [](Draw &d, qint16 l) { return N::MakePredecessor(d, l); }, 1, Line::One},
    {10, [](Draw &d, qint16 l) { return N::MakeLongSubtraction(d, l); }, 6, Line::One},
    {11, [](Draw &d, qint16) { return N::MakeSubtraction(d, 10, 20, 1); }, 1, Line::One},
    {12, [](Draw &d, qint16) { return N::MakeSubtraction(d, 1, 100, 10); }, 1, Line::One},
    {13, nullptr, 1, Line::One},
    {14, nullptr, 1, Line::One},
    {15, [](Draw &d, qint16 l) { return U::MakeTwoUnknowns(d, l, true); }, 3, Line::Two},
    {16, [](Draw &d, qint16 l) { return U::MakeTwoUnknowns(d, l, false); }, 4, Line::Two},
    {17, [](Draw &d, qint16 l) { return U::MakeOneUnknown(d, l, true); }, 3, Line::Two},
    {18, [](Draw &d, qint16 l) { return U::MakeOneUnknown(d, l, false); }, 4, Line::Two},
    {19, [](Draw &d, qint16 l) { return U::MakeEquation(d, l, true); }, 3, Line::Two},
    {20, [](Draw &d, qint16 l) { return U::MakeEquation(d, l, false); }, 4, Line::Two},
    {21, [](Draw &d, qint16 l) { return C::MakeTwoNumbers(d, l, 1); }, 3, Line::Comparison},
    {22, [](Draw &d, qint16 l) { return C::MakeTwoNumbers(d, l, 10); }, 3, Line::Comparison},
    {23, [](Draw &d, qint16 l) { return C::MakeTwoSums(d, l); }, 4, Line::Comparison},
    {24, [](Draw &d, qint16 l) { return C::MakeSumWithDifference(d, l); }, 3, Line::Comparison},
    // The times tables and dividing of the second school year.
    {25, [](Draw &d, qint16 l) { return T::MakeTimesRow(d, l); }, 1, Line::One},
    {26, [](Draw &d, qint16) { return T::MakeTimesMixed(d); }, 1, Line::One},
    {27, [](Draw &d, qint16 l) { return T::MakeDivisionBy(d, l); }, 1, Line::One},
    {28, [](Draw &d, qint16) { return T::MakeDivisionMixed(d); }, 1, Line::One},
    {29, [](Draw &d, qint16) { return T::MakeTimesOrDivision(d); }, 1, Line::One},
    // What a fact series poses when the record offers nothing: any fact of its menu.
    {GeneratorTable::FactsPlus, [](Draw &d, qint16) { return N::MakeAnyAddition(d); }, 1, Line::One},
    {GeneratorTable::FactsMinus, [](Draw &d, qint16) { return N::MakeAnySubtraction(d); }, 1, Line::One},
    {GeneratorTable::FactsTimes, [](Draw &d, qint16) { return T::MakeTimesOrDivision(d); }, 1, Line::One},
};

} // namespace

// The span views the static table itself, so nothing is copied and it stays valid while the
// program runs. It includes the entries without a maker, so a caller going through it must test
// Make before calling it.
std::span<const GeneratorTable::Generator> GeneratorTable::All()
{
    return kGenerators;
}

// Searches by the Number field, not by index, so an entry's position does not matter here; of two
// entries with the same number the first would win. The pointer leads into the static table: the
// caller may keep it and must not delete it.
const GeneratorTable::Generator *GeneratorTable::Find(qint16 number)
{
    const auto found = std::find_if(std::begin(kGenerators), std::end(kGenerators),
                                    [number](const Generator &g) { return g.Number == number; });
    // The end has to be ruled out before found is dereferenced to get the entry's address.
    return found == std::end(kGenerators) ? nullptr : &*found;
}

// The limit is not compared with SmallestLimit here; one that is too small reaches the maker,
// whose draws then all fail. Number 2 at limit 2 would need 1 < x + y < 2 and gives an empty
// exercise, while at limit 3 it can give 1 + 1.
Exercise GeneratorTable::Make(qint16 number, qint16 limit, Draw &draw)
{
    const Generator *generator = Find(number);
    // Two cases end in a default exercise: no entry at all, and an entry whose maker is null, such
    // as 7. The entry is tested first because Make is read through it.
    return generator && generator->Make ? generator->Make(draw, limit) : Exercise();
}

qint16 GeneratorTable::SmallestLimit(qint16 number)
{
    const Generator *generator = Find(number);
    // Number 10 gives 6, for example: its first term goes up to limit − 3 and must exceed two
    // terms of at least 1, so it has to reach 3. An unknown number gives 1, so TypedLimit::Problem
    // finds only limits below 1 too small for it.
    return generator ? generator->SmallestLimit : qint16(1);
}
