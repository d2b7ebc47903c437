// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/NumberExercises.h"

#include "exercises/core/Draw.h"

Exercise NumberExercises::MakeMultiplication(Draw &draw, qint16 factor)
{
    const qint16 f = draw.AtLeast1(10);
    return Exercise::OneLine(QString::asprintf("%d X %d = ", f, factor), qint16(f * factor));
}

Exercise NumberExercises::MakeDivision(Draw &draw, qint16 range, qint16 divisor)
{
    // Drawing the quotient and multiplying back leaves no remainder: quotient 4 and divisor 7 give
    // "28 : 7 = ".
    const qint16 quotient = draw.AtLeast1(range);
    return Exercise::OneLine(QString::asprintf("%d : %d = ", qint16(divisor * quotient), divisor), quotient);
}

Exercise NumberExercises::MakeAddition(Draw &draw, qint16 low, qint16 high, qint16 step)
{
    qint16 x = 0;
    qint16 y = 0;
    // x and y are captured by reference and hold the last draw after the loop, passed or not, so
    // found decides whether they may be used.
    const bool found = Draw::Until([&] {
        x = qint16(draw.AtLeast1(qint16(high - 1)) * step);
        y = qint16(draw.AtLeast1(high) * step);
        const qint16 sum = qint16(x + y);
        // Only the upper bound is scaled by step: high 100 and step 10 admit sums up to 990, while
        // low is compared as it stands.
        return low < sum && sum < qint16(high * step);
    });
    return found ? Exercise::OneLine(QString::asprintf("%d + %d = ", x, y), qint16(x + y)) : Exercise();
}

Exercise NumberExercises::MakeAnyAddition(Draw &draw)
{
    const qint16 x = draw(11);
    const qint16 y = draw(11);
    return Exercise::OneLine(QString::asprintf("%d + %d = ", x, y), qint16(x + y));
}

Exercise NumberExercises::MakeAnySubtraction(Draw &draw)
{
    const qint16 x = draw(21);
    // Drawn after x, which bounds it: y goes from 0 to x, so the result is never negative but can
    // be 0.
    const qint16 y = draw(qint16(x + 1));
    return Exercise::OneLine(QString::asprintf("%d - %d = ", x, y), qint16(x - y));
}

Exercise NumberExercises::MakeSuccessor(Draw &draw, qint16 limit)
{
    // Limit 10 draws b up to 8, which keeps the answer below the limit, at most 9.
    const qint16 b = draw.AtLeast1(qint16(limit - 1));
    return Exercise::OneLine(QString::asprintf("%d + 1 = ", b), qint16(b + 1));
}

bool NumberExercises::DrawThree(Draw &draw, qint16 limit, Terms &terms,
                                const std::function<bool(const Terms &)> &accept)
{
    // Each try replaces all three terms, so after a failure terms holds the last rejected draw.
    return Draw::Until([&] {
        terms = {draw.AtLeast1(qint16(limit - 2)), draw.AtLeast1(limit), draw.AtLeast1(limit)};
        return accept(terms);
    });
}

Exercise NumberExercises::MakeLongAddition(Draw &draw, qint16 limit)
{
    Terms t{};
    // At limit 4 only 1+1+1 passes.
    if (!DrawThree(draw, limit, t, [limit](const Terms &s) { return qint16(s[0] + s[1] + s[2]) < limit; }))
        return {};
    return Exercise::OneLine(QString::asprintf("%d+%d+%d = ", t[0], t[1], t[2]), qint16(t[0] + t[1] + t[2]));
}

Exercise NumberExercises::MakeSubtraction(Draw &draw, qint16 low, qint16 high, qint16 step)
{
    qint16 x = 0;
    qint16 y = 0;
    const bool found = Draw::Until([&] {
        x = qint16(draw.AtLeast1(high) * step);
        y = qint16(draw.AtLeast1(high) * step);
        // Here low itself is allowed, unlike in MakeAddition: low 10 and high 20 accept 19 - 9 but
        // not 19 - 10.
        return x > y && qint16(x - y) >= low;
    });
    return found ? Exercise::OneLine(QString::asprintf("%d - %d = ", x, y), qint16(x - y)) : Exercise();
}

Exercise NumberExercises::MakePredecessor(Draw &draw, qint16 limit)
{
    const qint16 b = draw.AtLeast1(qint16(limit - 1));
    return Exercise::OneLine(QString::asprintf("%d - 1 = ", b), qint16(b - 1));
}

Exercise NumberExercises::MakeLongSubtraction(Draw &draw, qint16 limit)
{
    Terms t{};
    // A result of 0 is drawn again: 3-1-1 passes, 3-2-1 does not.
    if (!DrawThree(draw, limit, t, [](const Terms &s) { return qint16(s[0] - s[1] - s[2]) > 0; }))
        return {};
    return Exercise::OneLine(QString::asprintf("%d-%d-%d = ", t[0], t[1], t[2]), qint16(t[0] - t[1] - t[2]));
}
