// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/ui/LearnDialog.h"
#include "resources/ResourceIds.h"

// The unknowns series: a first line states what the letters stand for ("sei a=12 und b=7"), the second
// asks for a value ("dann a + b = ??"), which the child types as a number. Digits, Backspace, the answer
// line, the solution and the rewards are those of the series dialog; both lines are in a smaller font,
// and the series plays no sound in any step (its rules say so).
class Learn2LDialog : public LearnDialog
{
    Q_OBJECT

public:
    // The first line stands this far above the exercise line, in pixels.
    static constexpr int FirstLineAbove = 25;

    Learn2LDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                  qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId = res::IDD_SERIES);

protected:
    void SetupWindow() override;
    void TakeExercise(const Exercise &exercise) override;
    // Both lines.
    void DrawExercise(win::TDC &dc) override;
    void EraseExercise() override;

    void DrawFirstLine(win::TDC &dc);
    void EraseFirstLine();

    // The y of the first line, 25 above the second.
    qint16 FirstLineTop = 0;
    QString FirstLineText;

private:
    // Where the first line starts: centred on its own width.
    int FirstLineLeft(win::TDC &dc) const;
};
