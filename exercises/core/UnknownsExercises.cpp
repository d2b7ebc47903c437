// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/UnknownsExercises.h"

#include "exercises/core/Draw.h"

// Builds two-line exercises with letters from one shared draw. Each maker has DrawOperands fill x
// and y, gives back an empty Exercise when that fails, and otherwise hands both lines and the
// expected answer to Exercise::TwoLines. The closure given to Draw::Until draws both numbers
// afresh each time it runs, so on success x and y hold the pair that passed.
bool UnknownsExercises::DrawOperands(Draw &draw, qint16 limit, bool plus, qint16 &x, qint16 &y)
{
    return Draw::Until([&] {
        x = draw.AtLeast1(qint16(limit - 1));
        y = draw.AtLeast1(limit);
        // With limit 21, 12 + 8 = 20 passes but 12 + 9 = 21 does not. Subtracting needs x strictly
        // greater, so the difference is at least 1.
        return plus ? qint16(x + y) < limit : x > y;
    });
}

Exercise UnknownsExercises::MakeTwoUnknowns(Draw &draw, qint16 limit, bool plus)
{
    qint16 x = 0;
    qint16 y = 0;
    if (!DrawOperands(draw, limit, plus, x, y))
        return {};
    return Exercise::TwoLines(QString::asprintf("sei a=%d und b=%d", x, y),
                              plus ? QStringLiteral("dann a + b = ") : QStringLiteral("dann a - b = "),
                              plus ? qint16(x + y) : qint16(x - y));
}

Exercise UnknownsExercises::MakeOneUnknown(Draw &draw, qint16 limit, bool plus)
{
    qint16 x = 0;
    qint16 y = 0;
    if (!DrawOperands(draw, limit, plus, x, y))
        return {};
    return Exercise::TwoLines(QString::asprintf("sei a = %d", x),
                              QString::asprintf(plus ? "dann a + %d = " : "dann a - %d = ", y),
                              plus ? qint16(x + y) : qint16(x - y));
}

// The answer is x itself: with x = 12 and y = 8 the first line reads "a + 8 = 20" or "a - 8 = 4".
Exercise UnknownsExercises::MakeEquation(Draw &draw, qint16 limit, bool plus)
{
    qint16 x = 0;
    qint16 y = 0;
    if (!DrawOperands(draw, limit, plus, x, y))
        return {};
    // The adding equation's first line begins with a blank, as it always has.
    const QString first = plus ? QString::asprintf(" sei a + %d = %d", y, qint16(x + y))
                               : QString::asprintf("sei a - %d = %d", y, qint16(x - y));
    return Exercise::TwoLines(first, QStringLiteral("dann a = "), x);
}
