// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/ComparisonExercises.h"

#include "exercises/core/Draw.h"

// Draws the numbers of a comparison, repeats the draw until the sides differ, and hands both sides
// as text to Exercise::Comparing with a flag that is true when the left is greater. Equal sides
// are rejected, so >= acts as a plain greater-than. When no draw is accepted, an empty Exercise is
// returned.
Exercise ComparisonExercises::MakeTwoNumbers(Draw &draw, qint16 limit, qint16 multiplier)
{
    qint16 x = 0;
    qint16 y = 0;
    const bool found = Draw::Until([&] {
        // With limit 10 and multiplier 10, x runs from 10 to 80 and y from 10 to 90.
        x = qint16(draw.AtLeast1(qint16(limit - 1)) * multiplier);
        y = qint16(draw.AtLeast1(limit) * multiplier);
        return x != y;
    });
    return found ? Exercise::Comparing(QString::number(x), QString::number(y), x >= y) : Exercise();
}

Exercise ComparisonExercises::MakeTwoSums(Draw &draw, qint16 limit)
{
    return MakeSums(draw, limit, false);
}

Exercise ComparisonExercises::MakeSumWithDifference(Draw &draw, qint16 limit)
{
    return MakeSums(draw, limit, true);
}

Exercise ComparisonExercises::MakeSums(Draw &draw, qint16 limit, bool difference)
{
    qint16 p = 0;
    qint16 q = 0;
    qint16 s = 0;
    qint16 t = 0;
    qint16 right = 0;
    const bool found = Draw::Until([&] {
        p = draw.AtLeast1(qint16(limit - 1));
        q = draw.AtLeast1(limit);
        s = draw.AtLeast1(limit);
        t = draw.AtLeast1(limit);
        right = difference ? qint16(s - t) : qint16(s + t);
        // 7+5 ? 8+4 is drawn again because both sides are 12. In a difference, s < t is refused
        // too, so the right side is at least 1.
        return qint16(p + q) != right && p != q && s != t && !(difference && s < t);
    });
    if (!found)
        return {};
    const QChar sign = difference ? u'-' : u'+';
    return Exercise::Comparing(QString::asprintf("%d+%d", p, q),
                               QString::number(s) + sign + QString::number(t), qint16(p + q) >= right);
}
