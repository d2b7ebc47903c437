// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExerciseCommands.h"

#include "app/pimoApp.h"

ExerciseCommands::ExerciseCommands(pimoApp &app) : App(app) {}
