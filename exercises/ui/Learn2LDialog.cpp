// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/Learn2LDialog.h"

// Draws an exercise as two lines, each centred on its own width. The first line is handled here,
// the second by the base class. Drawing and erasing both measure FirstLineText, so the old text
// has to stay until EraseExercise has run and TakeExercise replaces it.
Learn2LDialog::Learn2LDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                             qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId)
    : LearnDialog(pictureFile, titleId, limit, exerciseCount, generatorNumber, settings, parent, templateId,
                  Exercise::Line::Two)
{
}

void Learn2LDialog::SetupWindow()
{
    LearnDialog::SetupWindow();
    // With LineTop at 130 this gives 105.
    FirstLineTop = qint16(LineTop - FirstLineAbove);
}

void Learn2LDialog::DrawExercise(win::TDC &dc)
{
    DrawFirstLine(dc);
    DrawExerciseLine(dc);
}

void Learn2LDialog::EraseExercise()
{
    // Both with the texts of the exercise just finished, so nothing of either line remains.
    EraseExerciseLine();
    EraseFirstLine();
}

int Learn2LDialog::FirstLineLeft(win::TDC &dc) const
{
    return (ClientSize().width() - dc.GetTextExtent(FirstLineText).width()) / 2;
}

void Learn2LDialog::DrawFirstLine(win::TDC &dc)
{
    dc.SelectFont(ExerciseLineFont);
    dc.SetBkMode(win::TRANSPARENT);
    dc.SetTextColor(ExerciseColor);
    dc.TextOut(FirstLineLeft(dc), FirstLineTop, FirstLineText);
}

void Learn2LDialog::EraseFirstLine()
{
    win::TDC dc = GetClientDC();
    dc.SelectFont(ExerciseLineFont);
    // The band runs from 105 to 145 and so reaches 15 pixels into the exercise line's, which is
    // harmless only because EraseExercise clears both.
    dc.FillRect(QRect(FirstLineLeft(dc), FirstLineTop, dc.GetTextExtent(FirstLineText).width(), LineHeight),
                Qt::black);
}

void Learn2LDialog::TakeExercise(const Exercise &exercise)
{
    FirstLineText = exercise.FirstLineText;
    LearnDialog::TakeExercise(exercise);
}
