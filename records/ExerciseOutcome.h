// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// How one posed exercise ended. The stored names are part of the record's format (and of what a school
// server receives), so they never change.
enum class ExerciseOutcome { FirstTry, AfterRetry, SolutionShown, Cancelled };

namespace outcome {

QString storedName(ExerciseOutcome outcome);
std::optional<ExerciseOutcome> fromStoredName(const QString &name);
// The German words a parent reads in the CSV file and the progress view.
QString germanName(ExerciseOutcome outcome);

} // namespace outcome
