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

    const ExerciseKind *Kind = nullptr;
    qint16 Limit = TypedLimit::Preset; // read only for a kind that asks for its limit
    int Count = DefaultCount;
    quint32 Seed = 0;
    QString Title; // empty: the title of the kind's series
    bool NameAndDateLine = true;
    bool AnswerKey = true;
    QString FontFamily;
};
