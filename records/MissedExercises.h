// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/RecordFilter.h"

#include <QList>
#include <QString>

class RecordStore;

// What a sheet made for one child practises: the exercises the child missed most often (not right at the
// first try), the most missed and then the latest first, and after them the child's basic facts that are
// not yet sure ("übt noch", then "richtig", then "neu").
class MissedExercises
{
public:
    struct Entry
    {
        QString Text;     // as the record keeps it: "7 + 5 = ", "4 ? 1", "sei a = 5 / dann a + 3 = "
        QString Solution; // as it is typed: "12", ">"
    };

    // childId: the facts' owner (empty: no facts, as for a child known only by the name in the rows).
    // complete says whether the record could be read whole.
    static QList<Entry> ForChild(RecordStore &store, const RecordFilter &filter, const QString &childId,
                                 int count, double sureSeconds, bool *complete = nullptr);
};
