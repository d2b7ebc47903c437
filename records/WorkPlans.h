// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/RecordFilter.h"
#include "records/WorkPlan.h"

#include <QByteArray>
#include <QList>
#include <QString>

class RecordStore;
struct ExerciseKind;

// The plans of this computer's class as the school last sent them, kept beside the learning record so
// that a child sees them without the network, and how far a child is with them after its own record.
class WorkPlans
{
public:
    // plaene.json in the user's data directory, beside pimo.sqlite.
    static QString DefaultPath();
    // What the upload's thread fetched, whole or not at all; false when it could not be written.
    [[nodiscard]] static bool Save(const QList<WorkPlan> &plans, const QString &path = DefaultPath());
    // Nothing when there is no file or it is not one of ours.
    static QList<WorkPlan> Load(const QString &path = DefaultPath());
    static QByteArray ToJson(const QList<WorkPlan> &plans);
    static QList<WorkPlan> FromJson(const QByteArray &json);
    // The plans whose span holds today, the one ending first first.
    static QList<WorkPlan> Current(const QList<WorkPlan> &plans, const QDate &today);

    // Whether a series of that kind and limit is one of the item's: a series played from the menu counts
    // as well as one started from the plan.
    static bool Counts(const WorkPlan::Item &item, const QString &kind, int limit);
    // For each item, the series the child finished in the plan's span (local days).
    static QList<int> Played(RecordStore &store, const RecordFilter &child, const WorkPlan &plan);
    // "1 von 2 Reihen Einmaleins mit 7": kindTitle is the series' title of the item's kind and limit.
    static QString Progress(const WorkPlan::Item &item, int played, const QString &kindTitle);
};
