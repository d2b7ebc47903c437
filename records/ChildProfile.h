// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Rgb.h"

#include <QString>

#include <optional>

// A child as the parent set it up, stored in its section [Kind <number>] of pimo.ini. The own values are
// used instead of [Parameter] and [Farben] while the child practises; nothing means the shared value.
struct ChildProfile
{
    int number = 0;
    QString id; // a UUID that stays when the child is renamed; the record refers to it
    QString name;
    QString picture; // one of the shipped pictures, or empty
    std::optional<int> exerciseCount;
    std::optional<settings::Rgb> colour;
    std::optional<int> rewardKind;
};
