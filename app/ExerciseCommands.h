// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>

class pimoApp;

// The 34 commands of the menus "&Plus", "&Minus" and "&Vergleiche": each checks its menu item, runs one
// exercise series (the six open kinds after asking for the limit) and rings "RingIn" afterwards.
class ExerciseCommands
{
public:
    // The series dialog that poses the kind's exercises.
    enum class Series { Learn, LearEqual, Learn2L };

    struct Kind
    {
        int command;
        int title;    // string 3300 to 3333, the series' title
        qint16 limit; // AskedLimit: the child types it
        qint16 generator;
        Series series;
    };
    static constexpr qint16 AskedLimit = -1;
    // In menu order.
    static const std::array<Kind, 34> Kinds;

    explicit ExerciseCommands(pimoApp &app);

private:
    void CmExercise(const Kind &kind);
    void RunSeries(const Kind &kind, qint16 limit);

    pimoApp &App;
};
