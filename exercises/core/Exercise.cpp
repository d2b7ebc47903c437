// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/Exercise.h"

namespace {

// Texts are fixed-size fields: so many characters besides the terminator.
constexpr int kTextField = 39;

} // namespace

QString Exercise::Answer() const
{
    if (Kind == Line::Comparison)
        return Solution == 1 ? QStringLiteral(">") : QStringLiteral("<");
    return QString::number(Solution);
}

QString Exercise::WithAnswer() const
{
    switch (Kind) {
    case Line::Comparison:
        return DisplayText + u' ' + Answer();
    case Line::Two:
        // FirstLineText goes in untrimmed here, so a leading blank survives, unlike in PosedLine
        // and ShownLine.
        return FirstLineText + QStringLiteral(" / ") + SolvedText;
    case Line::One:
        break;
    }
    return SolvedText;
}

QString Exercise::PosedLine() const
{
    if (Kind == Line::Two)
        return FirstLineText.trimmed() + QStringLiteral(" / ") + DisplayText;
    return DisplayText;
}

QString Exercise::ShownLine(const QString &typed) const
{
    if (Kind == Line::Comparison)
        return QStringLiteral("%1 %2 %3")
            .arg(LeftSide, typed.isEmpty() ? QStringLiteral("?") : typed, RightSide);
    QString line = DisplayText + typed;
    // The mark stands only while digits are missing: for the solution 12, "1" becomes "1?" but
    // "12" stays bare. An exercise that is not posed has length 0 and gets no mark.
    if (typed.size() < AnswerLength)
        line += u'?';
    if (!FirstLineText.isEmpty())
        line = FirstLineText.trimmed() + QStringLiteral(", ") + line;
    return line;
}

QString Exercise::SolvedLine() const
{
    if (Kind == Line::Comparison)
        return QStringLiteral("%1 %2 %3").arg(LeftSide, Answer(), RightSide);
    // Built from DisplayText instead of SolvedText, whose end may be cut to the field size. For
    // Line::Two the first line is left out.
    return DisplayText + Answer();
}

bool Exercise::IsAnsweredBy(const QString &typed) const
{
    if (Kind == Line::Comparison) {
        const QChar symbol = typed.isEmpty() ? QChar() : typed.front();
        return (symbol == u'<' && Solution == 0) || (symbol == u'>' && Solution == 1);
    }
    // Digits only, at most five: the number fits.
    return qint16(typed.toInt()) == Solution;
}

Exercise Exercise::OneLine(const QString &text, qint16 solution)
{
    Exercise exercise;
    exercise.DisplayText = text.left(kTextField);
    exercise.Solution = solution;
    // A solution of 0 still has length 1, so IsPosed holds for it.
    exercise.AnswerLength = qint16(QString::number(solution).size());
    // The cut comes after joining, so a text of 38 characters with the solution 12 keeps only the
    // "1".
    exercise.SolvedText = (exercise.DisplayText + QString::number(solution)).left(kTextField);
    return exercise;
}

Exercise Exercise::TwoLines(const QString &firstLine, const QString &text, qint16 solution)
{
    // OneLine cuts the text and derives the answer length; only the kind and the first line, cut
    // on its own, differ.
    Exercise exercise = OneLine(text, solution);
    exercise.Kind = Line::Two;
    exercise.FirstLineText = firstLine.left(kTextField);
    return exercise;
}

// The caller must pass sides that differ, since equal ones with leftGreater false would count as
// "<". Neither side is cut to the field size.
Exercise Exercise::Comparing(const QString &left, const QString &right, bool leftGreater)
{
    Exercise exercise;
    exercise.Kind = Line::Comparison;
    exercise.LeftSide = left;
    exercise.RightSide = right;
    exercise.SolvedText = left + QStringLiteral(" ?");
    // For "7" and "3", SolvedText is "7 ?" and this becomes "7 ? 3".
    exercise.DisplayText = exercise.SolvedText + u' ' + right;
    exercise.Solution = leftGreater ? 1 : 0;
    exercise.AnswerLength = 1;
    return exercise;
}
