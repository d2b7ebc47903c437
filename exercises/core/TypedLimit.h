// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

struct ExerciseKind;

// The limit a user types for a kind that asks for one, before a series or a worksheet is made of it.
class TypedLimit
{
public:
    static constexpr qint16 Preset = 21;  // what the limit query offers
    static constexpr qint16 Largest = 99; // two digits

    // Of a kind with a range of its own (a table row), its preset and its largest limit.
    static qint16 PresetOf(const ExerciseKind &kind);
    static qint16 LargestOf(const ExerciseKind &kind);

    // Why the kind's generator cannot work with the limit, in German; nothing when it can. Below its
    // smallest limit a generator finds no exercise at all.
    static std::optional<QString> Problem(const ExerciseKind &kind, qint16 limit);
};
