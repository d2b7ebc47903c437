// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/TypedLimit.h"

#include <QString>

struct ExerciseKind;

// What a sheet is to hold, as the dialog or the command line asks for it.
struct WorksheetRequest
{
    static constexpr int DefaultCount = 20;
    static constexpr int MaxCount = 100;

    const ExerciseKind *kind = nullptr;
    qint16 limit = TypedLimit::Preset; // read only for a kind that asks for its limit
    int count = DefaultCount;
    quint32 seed = 0;
    QString title; // empty: the title of the kind's series
    bool nameAndDateLine = true;
    bool answerKey = true;
    QString fontFamily;
};
