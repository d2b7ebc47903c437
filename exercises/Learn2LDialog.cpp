// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/Learn2LDialog.h"

#include "exercises/Draw.h"
#include "settings/Profile.h"

namespace {

// The first line stands this far above the second.
constexpr int kFirstLineAbove = 25;
// The erased rectangle of a line is this high.
constexpr int kLineHeight = 40;
// Texts are fixed-size fields: so many characters besides the terminator.
constexpr int kTextField = 39;

} // namespace

Learn2LDialog::Learn2LDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                             qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId)
    : LearnDialog(pictureFile, titleId, limit, exerciseCount, generatorNumber, settings, parent, templateId)
{
}

void Learn2LDialog::SetupWindow()
{
    LearnDialog::SetupWindow();
    FirstLineTop = qint16(LineTop - kFirstLineAbove);
    // Two lines need a smaller font than the one line of the other series.
    ExerciseLineFont = win::TFont(settings::Profile::Read(settings::key::ExerciseFont), 25, 20);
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
    return (width() - dc.GetTextExtent(FirstLineText).width()) / 2;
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
    dc.FillRect(QRect(FirstLineLeft(dc), FirstLineTop, dc.GetTextExtent(FirstLineText).width(), kLineHeight),
                Qt::black);
}

void Learn2LDialog::PlaySound(const QString &)
{
    // Silent whatever the sound switch says: neither a wrong answer, the solution nor a reward sounds.
}

QString Learn2LDialog::TracedExercise() const
{
    return FirstLineText + QStringLiteral(" / ") + SolvedText;
}

void Learn2LDialog::GenerateExercise()
{
    const qint16 L = Limit;
    const qint16 n = GeneratorNumber;
    GenerateOnSetup = false;
    if (n < 15 || n > 20) {
        FirstLineText.clear();
        PoseNothing();
        return;
    }
    // 15, 17 and 19 add, 16, 18 and 20 subtract.
    const bool plus = n % 2 == 1;
    qint16 x = 0;
    qint16 y = 0;
    const bool found = DrawUntil([&] {
        x = Draw1(qint16(L - 1));
        y = Draw1(L);
        return plus ? qint16(x + y) < L : x > y;
    });
    if (!found) {
        FirstLineText.clear();
        PoseNothing();
        return;
    }
    const qint16 sum = qint16(x + y);
    const qint16 difference = qint16(x - y);
    QString text;
    qint16 solution = 0;
    switch (n) {
    case 15:
    case 16:
        FirstLineText = QString::asprintf("sei a=%d und b=%d", x, y);
        text = plus ? QStringLiteral("dann a + b = ") : QStringLiteral("dann a - b = ");
        solution = plus ? sum : difference;
        break;
    case 17:
    case 18:
        FirstLineText = QString::asprintf("sei a = %d", x);
        text = QString::asprintf(plus ? "dann a + %d = " : "dann a - %d = ", y);
        solution = plus ? sum : difference;
        break;
    default:
        FirstLineText = plus ? QString::asprintf(" sei a + %d = %d", y, sum)
                             : QString::asprintf("sei a - %d = %d", y, difference);
        text = QStringLiteral("dann a = ");
        solution = x;
        break;
    }
    FirstLineText.truncate(kTextField);
    SetExercise(text, solution);
}
