// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/WorkPlan.h"

// Grades a count of series against the number wanted and names the grade in German: with 3 wanted,
// 0 played is NotYet, 2 is Begun, and 3 or more is Done.
WorkPlan::Status WorkPlan::StatusOf(int played, int wanted)
{
    // Tested first, so with 0 wanted the answer is Done even when nothing was played.
    if (played >= wanted)
        return Status::Done;
    return played > 0 ? Status::Begun : Status::NotYet;
}

QString WorkPlan::StatusName(Status status)
{
    switch (status) {
    case Status::Done:
        return QStringLiteral("erledigt");
    case Status::Begun:
        return QStringLiteral("begonnen");
    case Status::NotYet:
        break;
    }
    return QStringLiteral("noch nicht");
}
