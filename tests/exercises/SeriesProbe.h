// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/LearnDialog.h"

// The series dialog with its state open to the tests.
class SeriesProbe : public LearnDialog
{
public:
    using LearnDialog::LearnDialog;

    using LearnDialog::AnswerLeft;
    using LearnDialog::AnswerLength;
    using LearnDialog::CurrentExercise;
    using LearnDialog::DisplayText;
    using LearnDialog::ExerciseLineFont;
    using LearnDialog::ExerciseText;
    using LearnDialog::GenerateExercise;
    using LearnDialog::GenerateOnSetup;
    using LearnDialog::InputLocked;
    using LearnDialog::LineTop;
    using LearnDialog::RightCount;
    using LearnDialog::SeriesDraw;
    using LearnDialog::Solution;
    using LearnDialog::SolvedText;
    using LearnDialog::TypedAnswer;
    using LearnDialog::TypedCount;
};
