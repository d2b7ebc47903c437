// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/ExerciseSeries.h"

#include <QString>

class Inits;

// The sounds of the exercise series: a wave file named without a path, played without waiting and without
// a default sound when it is missing, and only while the sound switch of the settings is on.
class SeriesSound
{
public:
    static void Play(const Inits *settings, const QString &waveFile);
    // The wave file of a step of the series; nothing for None.
    static void Play(const Inits *settings, ExerciseSeries::Sound sound);
};
