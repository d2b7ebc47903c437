// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Rgb.h"

#include <QString>

#include <optional>

// A child as the parent set it up, stored in its section [Kind <number>] of pimo.ini. The own values are
// used instead of [Parameter] and [Farben] while the child practises; nothing means the shared value.
struct ChildProfile
{
    int Number = 0;
    QString Id; // a UUID that stays when the child is renamed; the record refers to it
    QString Name;
    QString Picture; // one of the shipped pictures, or empty
    std::optional<int> ExerciseCount;
    std::optional<settings::Rgb> Colour;
    std::optional<int> RewardKind;
};
