// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class pimoApp;

// The 34 commands of the menus "&Plus", "&Minus" and "&Vergleiche": each runs one exercise series.
class ExerciseCommands
{
public:
    explicit ExerciseCommands(pimoApp &app);

private:
    pimoApp &App;
};
