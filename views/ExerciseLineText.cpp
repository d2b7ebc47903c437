// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ExerciseLineText.h"

// Carries its text without painting it, and takes neither mouse events nor focus.
ExerciseLineText::ExerciseLineText(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ExerciseLineText::paintEvent(QPaintEvent *) {}
