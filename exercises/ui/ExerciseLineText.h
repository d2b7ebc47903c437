// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The exercise line of the board as text for a screen reader ("7 + 5 = ?", "7 + 5 = 1?" once a digit is
// typed), exposed as a label. The board draws the line itself, pixel for pixel; this widget lies over it
// and draws nothing, not even a background, whatever colours the dialog gives its labels.
class ExerciseLineText : public QWidget
{
    Q_OBJECT

public:
    explicit ExerciseLineText(QWidget *parent = nullptr);

    QString Text() const { return AccessibleText; }
    void SetText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString AccessibleText;
};
