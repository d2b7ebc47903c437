// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// The exercise line of the board as text for a screen reader ("7 + 5 = ?", "7 + 5 = 1?" once a digit is
// typed). The board draws the line itself, pixel for pixel; this label lies over it and draws nothing.
class ExerciseLineText : public QLabel
{
    Q_OBJECT

public:
    explicit ExerciseLineText(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
