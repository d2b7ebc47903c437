// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ExerciseStatement.h"

#include <QRegularExpression>

#include <optional>

namespace {

// The first trim lets the test see an equals sign that has spaces after it, and the second removes
// the space before it: "7 + 5 = " ends as "7 + 5". One sign at most is dropped.
QString withoutEquals(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('=')))
        text.chop(1);
    return text.trimmed();
}

// A side of a comparison: numbers added and subtracted ("50+17", "70-22", "40"); nothing for anything else.
std::optional<qint64> valueOf(const QString &side)
{
    // One term: an optional sign and up to nine digits, so that each number fits well into 64
    // bits.
    static const QRegularExpression term(QStringLiteral("\\s*([+-]?)\\s*(\\d{1,9})\\s*"));
    qint64 sum = 0;
    qsizetype at = 0;
    const QString trimmed = side.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    while (at < trimmed.size()) {
        const QRegularExpressionMatch match = term.match(trimmed, at, QRegularExpression::NormalMatch,
                                                         QRegularExpression::AnchorAtOffsetMatchOption);
        // Only the first term may lack a sign. "12 34" and a number of ten digits both fail here,
        // as the second match would start without one.
        if (!match.hasMatch() || (at > 0 && match.capturedLength(1) == 0))
            return std::nullopt;
        const qint64 number = match.captured(2).toLongLong();
        sum += match.captured(1) == QLatin1String("-") ? -number : number;
        at += match.capturedLength(0);
    }
    return sum;
}

} // namespace

QString ExerciseStatement::Posed(const QString &shownText)
{
    if (const qsizetype slash = shownText.indexOf(QLatin1String(" / ")); slash >= 0)
        return shownText.left(slash).trimmed() + QStringLiteral(", ") +
               withoutEquals(shownText.mid(slash + 3));
    return withoutEquals(shownText);
}

QString ExerciseStatement::Of(const QString &shownText)
{
    // Both sides have to be sums: "50+17 ? 70-22" compares 67 with 48 and becomes "50+17 > 70-22".
    // Equal sides, or one that is no sum, keep the slot by way of Posed().
    if (const qsizetype slot = shownText.indexOf(QLatin1String(" ? ")); slot >= 0) {
        const QString left = shownText.left(slot).trimmed();
        const QString right = shownText.mid(slot + 3).trimmed();
        const std::optional<qint64> a = valueOf(left);
        const std::optional<qint64> b = valueOf(right);
        if (a && b && *a != *b)
            return QStringLiteral("%1 %2 %3")
                .arg(left, *a < *b ? QStringLiteral("<") : QStringLiteral(">"), right);
    }
    return Posed(shownText);
}
