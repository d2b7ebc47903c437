// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>

// A teacher's work plan for a class: in a span of days, so many series of each item's kind.
struct WorkPlan
{
    struct Item
    {
        QString Kind;  // the kind's short name
        int Limit = 0; // the limit or row of a kind that asks for one; 0: the kind's own, or asked
        int Series = 1;
    };
    // How far a child is with a plan or an item.
    enum class Status { NotYet, Begun, Done };

    // What the school's schema checks (migration 5): the command line and the teacher's window keep to these.
    static constexpr int MaxClass = 40;
    static constexpr int MaxTitle = 80;
    static constexpr int MaxItems = 20;
    static constexpr int MaxSeries = 50;

    QString Id;
    QString SchoolClass;
    QString Title;
    QDate From;
    QDate Until;
    QList<Item> Items;

    bool IsCurrent(const QDate &today) const { return From <= today && today <= Until; }
    // The status of series played of items' series wanted.
    static Status StatusOf(int played, int wanted);
    // "erledigt", "begonnen", "noch nicht".
    static QString StatusName(Status status);
};
