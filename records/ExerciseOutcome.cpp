// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ExerciseOutcome.h"

#include <array>

namespace outcome {

namespace {

struct Names
{
    ExerciseOutcome Outcome;
    const char *Stored;
    const char *German;
};

constexpr std::array<Names, 4> kNames{{
    {ExerciseOutcome::FirstTry, "first_try", "beim ersten Mal richtig"},
    {ExerciseOutcome::AfterRetry, "after_retry", "richtig nach Nochmal"},
    {ExerciseOutcome::SolutionShown, "solution_shown", "Lösung gezeigt"},
    {ExerciseOutcome::Cancelled, "cancelled", "abgebrochen"},
}};

const Names &namesOf(ExerciseOutcome outcome)
{
    // The enum value is the row index, so the table must keep the enum's order: Cancelled has the
    // value 3 and finds the fourth row.
    return kNames[static_cast<size_t>(outcome)];
}

} // namespace

QString storedName(ExerciseOutcome outcome)
{
    return QString::fromLatin1(namesOf(outcome).Stored);
}

std::optional<ExerciseOutcome> fromStoredName(const QString &name)
{
    for (const Names &names : kNames) {
        if (name == QLatin1String(names.Stored))
            return names.Outcome;
    }
    return std::nullopt;
}

QString germanName(ExerciseOutcome outcome)
{
    return QString::fromUtf8(namesOf(outcome).German);
}

} // namespace outcome
