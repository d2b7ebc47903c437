// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SeriesDialogs.h"

#include <QtGlobal>

class pimoApp;
struct ExerciseKind;

// The commands of the menus "&Plus", "&Minus" and "&Vergleiche", one for each exercise kind: each checks
// its menu item, runs one exercise series (the kinds with a typed limit after asking for it) and rings
// "RingIn" afterwards.
class ExerciseCommands
{
public:
    explicit ExerciseCommands(pimoApp &app);

    // A series of the kind as a plan asks for it: with its limit or row, or (0) as the menu starts it.
    void Start(const ExerciseKind &kind, qint16 limit);

private:
    void CmExercise(const ExerciseKind &kind);
    // The typed limit, asked again after a refused one; a cancel or 0 starts nothing.
    void AskLimit(const ExerciseKind &kind);
    // A table's row or divisor, one key for each of 1 to 10.
    void ChooseRow(const ExerciseKind &kind);
    void RunSeries(const ExerciseKind &kind, qint16 limit);

    pimoApp &App;
    SeriesDialogs Dialogs;
};
