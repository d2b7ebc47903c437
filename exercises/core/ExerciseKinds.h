// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

#include <QStringView>
#include <span>

// One kind of exercise series that a menu command starts.
struct ExerciseKind
{
    // A limit the child types before the series begins.
    static constexpr qint16 AskedLimit = -1;

    // Stable short name ("plus-10", "compare-two-sums"), for the command line, worksheets and the
    // learning record; never changes once a kind has shipped.
    const char *Name;
    int Command;
    // String 3300 to 3333 that names the series; the menu item's text is that of Command in the menu.
    int Title;
    qint16 Limit; // AskedLimit: the child types it
    qint16 Generator;
    // A range of its own for the typed limit (a table row, a divisor), refused with RangeMessage outside;
    // 0: the range and words that every typed limit has (TypedLimit).
    qint16 LargestLimit = 0;
    const char *RangeMessage = nullptr; // UTF-8
    // What the limit query offers before anything is typed; 0: the common preset.
    qint16 LimitPreset = 0;
    // A row or divisor chosen from 1 to 10 with one key each instead of typed: the chooser's question
    // (UTF-8); nullptr: the limit is typed.
    const char *RowQuestion = nullptr;

    // How its exercises are shown, which tells the series dialog that poses them.
    Exercise::Line Series() const;
    bool AsksLimit() const { return Limit == AskedLimit; }
    bool ChoosesRow() const { return AsksLimit() && RowQuestion; }
    QString ShortName() const { return QString::fromLatin1(Name); }
};

// The exercise kinds of the menus, in menu order; further kinds are appended to the table.
class ExerciseKinds
{
public:
    static std::span<const ExerciseKind> All();
    // " Was noch nicht sicher ist" of "&Plus", "&Minus" and "M&al": series of the facts a child is not
    // yet sure of, which only the child's record can pose; not in All(), so no worksheet offers them.
    static std::span<const ExerciseKind> FactPractice();
    // nullptr when no kind has the command or the name.
    static const ExerciseKind *ByCommand(int command);
    static const ExerciseKind *ByName(QStringView name);
    // Whether the series title of that string names the typed limit after it ("Plusaufgaben bis 25").
    static bool TitleTakesLimit(int title);
};
