// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

#include <QString>

#include <optional>

// An exercise as the record keeps it beside its text (Exercise::PosedLine): the whole exercise as JSON,
// so that adaptive practice can pose it again exactly.
class ExerciseCodec
{
public:
    static QString ToJson(const Exercise &exercise);
    // Nothing when the text is no exercise this program could pose (damaged, or from a newer version).
    static std::optional<Exercise> FromJson(const QString &json);
};
