// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

#include <QString>

#include <optional>

// An exercise as the record keeps it: the text as the child saw it, and the whole exercise as JSON, so
// that adaptive practice can pose it again exactly.
class ExerciseCodec
{
public:
    // "7 + 5 = ", "sei a + 7 = 19 / dann a = ", "7 ? 3".
    static QString ShownText(const Exercise &exercise);
    static QString ToJson(const Exercise &exercise);
    // Nothing when the text is no exercise this program could pose (damaged, or from a newer version).
    static std::optional<Exercise> FromJson(const QString &json);
};
