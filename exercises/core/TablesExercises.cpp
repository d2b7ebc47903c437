// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/TablesExercises.h"

#include "exercises/core/Draw.h"

namespace {

// Makes times-table and division exercises, all of them put into words by Times and Division.
// Exercises of one row take their factor from Deal, the mixed ones draw row and factor separately,
// and the factor runs from 1 to this bound.
constexpr qint16 kFactors = 10;

} // namespace

Exercise TablesExercises::Times(qint16 factor, qint16 row)
{
    return Exercise::OneLine(QStringLiteral("%1 \u00B7 %2 = ").arg(factor).arg(row), qint16(factor * row));
}

Exercise TablesExercises::Division(qint16 quotient, qint16 divisor)
{
    // The dividend is the product, so the division comes out even: quotient 7 and divisor 8 give
    // "56 : 8 = ".
    return Exercise::OneLine(QStringLiteral("%1 : %2 = ").arg(quotient * divisor).arg(divisor), quotient);
}

qint16 TablesExercises::MixedRow(Draw &draw)
{
    // Rows 2 to 9; 1 and 10 are left out of mixed exercises.
    return qint16(2 + draw(8));
}

qint16 TablesExercises::MixedFactor(Draw &draw)
{
    return qint16(1 + draw(kFactors));
}

Exercise TablesExercises::MakeTimesRow(Draw &draw, qint16 row)
{
    return Times(draw.Deal(kFactors), row);
}

Exercise TablesExercises::MakeTimesMixed(Draw &draw)
{
    // Drawn in a statement of its own, since C++ leaves the order of evaluating arguments open and
    // the draws would otherwise have no fixed order.
    const qint16 row = MixedRow(draw);
    return Times(MixedFactor(draw), row);
}

Exercise TablesExercises::MakeDivisionBy(Draw &draw, qint16 divisor)
{
    return Division(draw.Deal(kFactors), divisor);
}

Exercise TablesExercises::MakeDivisionMixed(Draw &draw)
{
    const qint16 divisor = MixedRow(draw);
    return Division(MixedFactor(draw), divisor);
}

Exercise TablesExercises::MakeTimesOrDivision(Draw &draw)
{
    return draw(2) == 0 ? MakeTimesMixed(draw) : MakeDivisionMixed(draw);
}
