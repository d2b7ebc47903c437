// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/LearEqualDialog.h"

#include "resources/ResourceIds.h"

// Handles comparisons whose answer is one symbol, kept in a slot inside the line rather than in an
// answer part at its end. The symbol commands and Backspace first ask Rules; an accepted change
// goes through EnterSymbol into both texts, and RedrawLine puts it on the screen. A full paint
// goes through DrawComparisonLine instead, which also records AnswerLeft, the start of the line
// that RedrawLine relies on.
LearEqualDialog::LearEqualDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                                 qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId)
    : LearnDialog(pictureFile, titleId, limit, exerciseCount, generatorNumber, settings, parent, templateId,
                  Exercise::Line::Comparison)
{
    BindCommand(res::IDC_LESS, [this] { CmSymbol(u'<'); });
    BindCommand(res::IDC_GREATER, [this] { CmSymbol(u'>'); });
    BindCommand(res::IDC_EQUAL, [this] { CmSymbol(u'='); });
    // In place of the digit series' Backspace.
    BindCommand(res::IDC_BACKSPACE, [this] { CmBackspace(); });
}

// Digits give 0 here, so Input drops them although the base class has bound their commands.
int LearEqualDialog::InputControl(QChar key) const
{
    switch (key.unicode()) {
    case u'<':
        return res::IDC_LESS;
    case u'>':
        return res::IDC_GREATER;
    case u'=':
        return res::IDC_EQUAL;
    default:
        return key == QChar(8) ? res::IDC_BACKSPACE : 0;
    }
}

void LearEqualDialog::Paint(win::TDC &dc, bool, const QRect &)
{
    PaintPicture(dc);
    DrawExercise(dc);
    PaintButtons();
}

void LearEqualDialog::DrawExercise(win::TDC &dc)
{
    DrawComparisonLine(dc);
}

void LearEqualDialog::DrawComparisonLine(win::TDC &dc)
{
    dc.SelectFont(ExerciseLineFont);
    dc.SetBkMode(win::TRANSPARENT);
    dc.SetTextColor(ExerciseColor);
    const int x0 = (ClientSize().width() - dc.GetTextExtent(DisplayText).width()) / 2;
    // For "7 ? 3", SolvedText is "7 ?" and the slot index is 2, so slotX lies just after "7 " and
    // the right part drawn is " 3".
    const int slotX = x0 + dc.GetTextExtent(SolvedText.left(Slot())).width();
    dc.TextOut(x0, LineTop, SolvedText);
    // The right side keeps its place whichever symbol stands in the slot.
    dc.TextOut(slotX + dc.GetTextExtent(QStringLiteral(">")).width(), LineTop,
               DisplayText.mid(SolvedText.size()));
    AnswerLeft = qint16(x0);
}

void LearEqualDialog::EraseExercise()
{
    // EraseExerciseLine measures SolvedText, which here is only the left side, so it has to hold
    // the full line first; the next TakeExercise overwrites it.
    SolvedText = DisplayText;
    EraseExerciseLine();
}

void LearEqualDialog::CmSymbol(QChar symbol)
{
    if (Rules->Type(symbol))
        EnterSymbol(symbol);
}

void LearEqualDialog::CmBackspace()
{
    if (Rules->Erase())
        EnterSymbol(u'?');
}

void LearEqualDialog::EnterSymbol(QChar symbol)
{
    if (Slot() < 0)
        return;
    // A repaint takes the left side from SolvedText while RedrawLine draws DisplayText, so both
    // need the symbol.
    SolvedText[Slot()] = symbol;
    DisplayText[Slot()] = symbol;
    RedrawLine();
}

void LearEqualDialog::RedrawLine()
{
    win::TDC dc = GetClientDC();
    // The first exercise is drawn by the first paint; a key that comes before it draws the line first.
    if (AnswerLeft < 0)
        DrawComparisonLine(dc);
    dc.SelectFont(ExerciseLineFont);
    dc.FillRect(QRect(QPoint(AnswerLeft, LineTop), dc.GetTextExtent(DisplayText)), Qt::black);
    dc.SetBkMode(win::OPAQUE);
    dc.SetBkColor(Qt::black);
    dc.SetTextColor(ExerciseColor);
    dc.TextOut(AnswerLeft, LineTop, DisplayText);
}

void LearEqualDialog::ShowSolution()
{
    ShowComparisonSolution();
}

void LearEqualDialog::ShowComparisonSolution()
{
    if (Slot() >= 0) {
        // The symbol goes straight into the slot without Rules->Type, so showing it does not count
        // as typing.
        const QChar symbol = Rules->Current().Answer().front();
        SolvedText[Slot()] = symbol;
        DisplayText[Slot()] = symbol;
        RedrawLine();
    }
}
