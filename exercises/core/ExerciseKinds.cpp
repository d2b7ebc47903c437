// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/ExerciseKinds.h"

#include "exercises/core/GeneratorTable.h"

#include <algorithm>

namespace {

// Holds the constant tables that tie a menu command to a series title, a limit and a generator
// number, and searches them. ByCommand, ByName and TitleTakesLimit scan the main table from the
// top, while the fact practice table is reached only through its own span. How a kind is shown is
// not stored here but looked up in GeneratorTable by the generator number.
constexpr qint16 Asked = ExerciseKind::AskedLimit;
constexpr const char *kRowRange = "Die Reihe muss zwischen 1 und 10 liegen.";
constexpr const char *kDivisorRange = "Die Zahl muss zwischen 1 und 10 liegen.";

// Columns follow the field order of ExerciseKind: name, command, title, limit, generator, then the
// optional range, message, preset and question. "times-row" thus asks for a limit, uses generator
// 25, allows at most 10 and offers 2. Commands and names must stay unique, because the searches
// stop at the first match.
const ExerciseKind kKinds[] = {
    // "&Plus"
    {"plus-6", 5034, 3314, 6, 2},
    {"plus-10", 5033, 3315, 10, 2},
    {"plus-limit", 5032, 3316, Asked, 2},
    {"successor-10", 5031, 3317, 10, 3},
    {"successor-20", 5030, 3318, 20, 3},
    {"successor-limit", 5029, 3319, Asked, 3},
    {"plus-one-unknown", 5028, 3320, 100, 17},
    {"plus-two-unknowns", 5027, 3321, 100, 15},
    {"long-plus-10", 5026, 3322, 10, 4},
    {"long-plus-20", 5025, 3323, 20, 4},
    {"long-plus-limit", 5024, 3324, Asked, 4},
    {"plus-10-20", 5023, 3325, 0, 5},
    {"plus-tens", 5022, 3326, 10, 6},
    {"plus-equation", 5021, 3327, 100, 19},
    // "&Minus"
    {"minus-6", 5020, 3300, 6, 8},
    {"minus-10", 5019, 3301, 10, 8},
    {"minus-limit", 5018, 3302, Asked, 8},
    {"predecessor-10", 5017, 3303, 10, 9},
    {"predecessor-20", 5016, 3304, 20, 9},
    {"predecessor-limit", 5012, 3305, Asked, 9},
    {"long-minus-10", 5013, 3306, 10, 10},
    {"long-minus-20", 5014, 3307, 20, 10},
    {"long-minus-limit", 5015, 3308, Asked, 10},
    {"minus-one-unknown", 5011, 3309, 100, 18},
    {"minus-two-unknowns", 5010, 3310, 100, 16},
    {"minus-10-20", 5009, 3311, 100, 11},
    {"minus-tens", 5008, 3312, 100, 12},
    {"minus-equation", 5007, 3313, 100, 20},
    // "M&al"
    {"times-row", 5035, 3500, Asked, 25, 10, kRowRange, 2, "Welche Reihe?"},
    {"times-mixed", 5036, 3501, 10, 26},
    {"divide-by", 5037, 3502, Asked, 27, 10, kDivisorRange, 2, "Durch welche Zahl?"},
    {"divide-mixed", 5038, 3503, 10, 28},
    {"times-or-divide", 5039, 3504, 10, 29},
    // "&Vergleiche"
    {"compare-10", 5006, 3328, 10, 21},
    {"compare-20", 5005, 3329, 20, 21},
    {"compare-tens", 5004, 3330, 10, 22},
    {"compare-100", 5003, 3331, 100, 21},
    {"compare-two-sums", 5002, 3332, 100, 23},
    {"compare-sum-difference", 5001, 3333, 100, 24},
};

// Kept apart so that All, ByCommand and ByName do not find these: ByCommand(5040) gives nullptr.
const ExerciseKind kFactPractice[] = {
    {"facts-plus", 5040, 3505, 20, GeneratorTable::FactsPlus},
    {"facts-minus", 5041, 3506, 20, GeneratorTable::FactsMinus},
    {"facts-times", 5042, 3507, 10, GeneratorTable::FactsTimes},
};

} // namespace

Exercise::Line ExerciseKind::Series() const
{
    const GeneratorTable::Generator *generator = GeneratorTable::Find(Generator);
    // A number without a generator falls back to the one-line form.
    return generator ? generator->Kind : Exercise::Line::One;
}

std::span<const ExerciseKind> ExerciseKinds::All()
{
    return kKinds;
}

std::span<const ExerciseKind> ExerciseKinds::FactPractice()
{
    return kFactPractice;
}

const ExerciseKind *ExerciseKinds::ByCommand(int command)
{
    const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [command](const ExerciseKind &k) { return k.Command == command; });
    // Points into the static table, so the caller may keep it and must not delete it.
    return found == std::end(kKinds) ? nullptr : &*found;
}

const ExerciseKind *ExerciseKinds::ByName(QStringView name)
{
    // The whole name must match, including case.
    const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [name](const ExerciseKind &k) { return name == QLatin1String(k.Name); });
    return found == std::end(kKinds) ? nullptr : &*found;
}

bool ExerciseKinds::TitleTakesLimit(int title)
{
    // Several kinds may share the question but not the answer: title 3316 belongs to an asked
    // limit and gives true, 3314 has the fixed limit 6 and gives false. An unknown title gives
    // false.
    return std::any_of(std::begin(kKinds), std::end(kKinds),
                       [title](const ExerciseKind &k) { return k.Title == title && k.AsksLimit(); });
}
