// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/LearEqualDialog.h"

#include "exercises/IconButton.h"

namespace {

constexpr int kLessControl = 120;
constexpr int kGreaterControl = 123;
constexpr int kEqualControl = 126;
constexpr int kBackspaceControl = 10011;

} // namespace

LearEqualDialog::LearEqualDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                                 qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId)
    : LearnDialog(pictureFile, titleId, limit, exerciseCount, generatorNumber, settings, parent, templateId)
{
    BindCommand(kLessControl, [this] { CmSymbol(u'<'); });
    BindCommand(kGreaterControl, [this] { CmSymbol(u'>'); });
    BindCommand(kEqualControl, [this] { CmSymbol(u'='); });
    // In place of the digit series' Backspace.
    BindCommand(kBackspaceControl, [this] { CmBackspace(); });
}

void LearEqualDialog::Paint(win::TDC &dc, bool, const QRect &)
{
    // The picture covers the whole client area, so the line has to be drawn after it.
    PaintPicture(dc);
    DrawExercise(dc);
    OkButton->EvActivate();
    CancelButton->EvActivate();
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
    const int x0 = (width() - dc.GetTextExtent(DisplayText).width()) / 2;
    const int slotX = x0 + dc.GetTextExtent(SolvedText.left(Slot())).width();
    dc.TextOut(x0, LineTop, SolvedText);
    // The right side keeps its place whichever symbol stands in the slot.
    dc.TextOut(slotX + dc.GetTextExtent(QStringLiteral(">")).width(), LineTop,
               DisplayText.mid(SolvedText.size()));
    // Here AnswerLeft is the left edge of the whole line, not of the answer as in LearnDialog.
    // RedrawLine draws from it, and a value of 0 or more tells it that the line has been drawn.
    AnswerLeft = qint16(x0);
}

void LearEqualDialog::EraseExercise()
{
    // EraseExerciseLine measures SolvedText, so that has to hold the full line for the right side
    // to be erased too. The next SetExercise replaces it.
    SolvedText = DisplayText;
    EraseExerciseLine();
}

void LearEqualDialog::CmSymbol(QChar symbol)
{
    if (TypedCount >= AnswerLength || InputLocked)
        return;
    // TypedCount is still 0 for a first symbol, so EnterSymbol cuts TypedAnswer to nothing and the
    // symbol becomes its first character, the one AnswerIsRight looks at.
    EnterSymbol(symbol);
    TypedCount = 1;
}

void LearEqualDialog::CmBackspace()
{
    if (TypedCount <= 0 || InputLocked)
        return;
    // Lowered before EnterSymbol, which keeps TypedCount characters: "<" becomes "?" and not "<?",
    // which would still count as an answer.
    TypedCount = 0;
    EnterSymbol(u'?');
}

void LearEqualDialog::EnterSymbol(QChar symbol)
{
    if (Slot() < 0)
        return;
    // Both texts take the symbol, because a repaint draws the left side from SolvedText while
    // RedrawLine draws DisplayText.
    SolvedText[Slot()] = symbol;
    DisplayText[Slot()] = symbol;
    TypedAnswer = TypedAnswer.left(TypedCount) + symbol;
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

bool LearEqualDialog::AnswerIsRight() const
{
    // Only the first character counts; "=", "?" after Backspace and nothing at all are wrong.
    const QChar symbol = TypedAnswer.isEmpty() ? QChar() : TypedAnswer.front();
    // Solution holds a relation here, not a number: 0 stands for "<" and 1 for ">". The null
    // character of an empty answer matches neither.
    return (symbol == u'<' && Solution == 0) || (symbol == u'>' && Solution == 1);
}

void LearEqualDialog::ShowSolution()
{
    ShowComparisonSolution();
}

void LearEqualDialog::ShowComparisonSolution()
{
    if (Slot() >= 0) {
        const QChar symbol = Solution == 1 ? u'>' : u'<';
        SolvedText[Slot()] = symbol;
        DisplayText[Slot()] = symbol;
        RedrawLine();
    }
    // Locked even without a slot; NextExercise opens the input again.
    InputLocked = true;
}

QString LearEqualDialog::TracedExercise() const
{
    // SetExercise traces before a symbol is typed, so the slot is still open and the answer is
    // appended instead: " <" for Solution 0.
    return DisplayText + (Solution == 1 ? QStringLiteral(" >") : QStringLiteral(" <"));
}

void LearEqualDialog::GenerateExercise()
{
    // A generator of another kind yields an empty exercise.
    SetExercise(MakeExercise(Exercise::Line::Comparison));
}
