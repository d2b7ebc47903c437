// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordedText.h"

#include <QRegularExpression>

#include <optional>

namespace recorded {

namespace {

// Turns a recorded exercise line into the wording a reader sees. Exercise trims the line and joins
// its two parts, and Solved and Missed build on it. A line with a spaced question mark is a
// comparison: its sign goes in place of the mark, instead of a solution after an equals sign. If
// no solution was recorded, the sign is worked out from the values of the two sides.
const QString kSlot = QStringLiteral(" ? ");
const QString kLines = QStringLiteral(" / ");

bool isComparison(const QString &text)
{
    return text.contains(kSlot);
}

// A side of a comparison as the generators write it: "12", "12+40", "30-5".
std::optional<int> valueOf(const QString &side)
{
    static const QRegularExpression term(QStringLiteral("([+-]?)\\s*(\\d+)"));
    int value = 0;
    qsizetype end = 0;
    for (auto it = term.globalMatch(side.trimmed()); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // A term has to start where the last one ended: "12+40" gives 52, while "12x3" gives
        // nothing rather than 15.
        if (match.capturedStart() != end)
            return std::nullopt;
        value += (match.captured(1) == QLatin1String("-") ? -1 : 1) * match.captured(2).toInt();
        end = match.capturedEnd();
    }
    // Refuses an empty side and one with a rest that is no term, such as "12+".
    return end > 0 && end == side.trimmed().size() ? std::optional<int>(value) : std::nullopt;
}

// The sign a comparison's two sides call for, when the record does not say it.
QString signOf(const QString &text)
{
    const QStringList sides = Exercise(text).split(kSlot);
    const std::optional<int> left = sides.size() == 2 ? valueOf(sides[0]) : std::nullopt;
    const std::optional<int> right = sides.size() == 2 ? valueOf(sides[1]) : std::nullopt;
    // Equal or unreadable sides call for neither sign, so the question mark stays.
    if (!left || !right || *left == *right)
        return QStringLiteral("?");
    return *left > *right ? QStringLiteral(">") : QStringLiteral("<");
}

} // namespace

QString Exercise(const QString &text)
{
    QString shown = text.trimmed();
    if (shown.endsWith(QLatin1Char('=')))
        shown.chop(1);
    // Trimmed again, as the space before the equals sign is now at the end.
    shown = shown.trimmed();
    // Both lines on one: the statement, then the question.
    return shown.replace(kLines, QStringLiteral(", "));
}

QString Solved(const QString &text, const QString &solution)
{
    if (isComparison(text))
        return Exercise(text).replace(
            kSlot, QLatin1Char(' ') + (solution.isEmpty() ? signOf(text) : solution) + QLatin1Char(' '));
    return Exercise(text) + QStringLiteral(" = ") + solution;
}

QString Missed(const QString &text, const QString &solution, const QStringList &wrongTyped)
{
    const QString exercise = isComparison(text) ? Solved(text, solution) : Exercise(text);
    return wrongTyped.isEmpty() ? exercise : exercise + QStringLiteral(": ") + Typed(wrongTyped);
}

QString Typed(const QStringList &answers)
{
    QStringList shown;
    for (const QString &answer : answers)
        shown.append(answer.isEmpty() ? QStringLiteral("–") : answer);
    return shown.join(QStringLiteral(", "));
}

} // namespace recorded
