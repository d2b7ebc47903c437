// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whose record a reader wants: everybody's, the series practised without a name, or one child's (by
// its id, or by the name stored in the rows when no profile of that name exists any more).
struct RecordFilter
{
    enum class Who { All, NoName, ChildId, ChildName };
    Who Whose = Who::All;
    QString Value;

    static RecordFilter All() { return {}; }
    static RecordFilter NoName() { return {Who::NoName, {}}; }
    static RecordFilter ChildId(const QString &id) { return {Who::ChildId, id}; }
    static RecordFilter ChildName(const QString &name) { return {Who::ChildName, name}; }
};
