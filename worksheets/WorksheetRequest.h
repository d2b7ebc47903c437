// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

struct ExerciseKind;

// What a sheet is to hold, as the dialog or the command line asks for it.
struct WorksheetRequest
{
    static constexpr int DefaultCount = 20;
    static constexpr int MaxCount = 100;
    // The limit offered for a kind that takes one, as the series' limit dialog offers it.
    static constexpr qint16 LimitPreset = 21;
    static constexpr qint16 MaxLimit = 99;

    const ExerciseKind *kind = nullptr;
    qint16 limit = LimitPreset; // read only for a kind that asks for its limit
    int count = DefaultCount;
    quint32 seed = 0;
    QString title; // empty: the title of the kind's series
    bool nameAndDateLine = true;
    bool answerKey = true;
    QString fontFamily;
};
