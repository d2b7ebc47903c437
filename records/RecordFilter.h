// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whose record a reader wants: everybody's, the series practised without a name, or one child's (by
// its id, or by the name stored in the rows when no profile of that name exists any more).
struct RecordFilter
{
    enum class Who { All, NoName, ChildId, ChildName };
    Who who = Who::All;
    QString value;

    static RecordFilter all() { return {}; }
    static RecordFilter noName() { return {Who::NoName, {}}; }
    static RecordFilter childId(const QString &id) { return {Who::ChildId, id}; }
    static RecordFilter childName(const QString &name) { return {Who::ChildName, name}; }
};
