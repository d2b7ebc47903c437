// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/ui/LearnDialog.h"
#include "resources/ResourceIds.h"

// The comparison series: two numbers or two small sums with a question mark between them ("7 ? 3",
// "12+40 ? 30+25"), answered with "<" or ">". The two sides never are equal, so "=" is always wrong.
// Everything that is not about drawing the exercise is that of the series dialog.
//
// SolvedText is the left side and " ?", its last character the answer slot; DisplayText is SolvedText, a
// blank and the right side; AnswerLeft is the x where the line begins once it is drawn.
class LearEqualDialog : public LearnDialog
{
    Q_OBJECT

public:
    LearEqualDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                    qint16 generatorNumber, Inits *settings, QWidget *parent,
                    int templateId = res::IDD_COMPARISON);

protected:
    // The background, then the comparison line; the buttons draw their faces in full.
    void Paint(win::TDC &dc, bool erase, const QRect &rect) override;
    void DrawExercise(win::TDC &dc) override;
    // The whole old line goes, however long the symbol entered made it.
    void EraseExercise() override;
    void ShowSolution() override;
    int InputControl(QChar key) const override;

    void DrawComparisonLine(win::TDC &dc);
    void ShowComparisonSolution();

private:
    void CmSymbol(QChar symbol);
    void CmBackspace();
    // Puts the symbol into the slot, then redraws the line.
    void EnterSymbol(QChar symbol);
    void RedrawLine();
    // The index of the slot in SolvedText and DisplayText; -1 while no exercise is posed.
    qsizetype Slot() const { return SolvedText.size() - 1; }
};
