// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/PaperReport.h"
#include "records/FactOverview.h"
#include "records/ProgressStatistics.h"

#include <QDate>
#include <QString>

class RecordStore;

// "Lernstand" on paper: the figures of the progress view as tables with all their rows, the charts as
// bars with every label, every series, then each grid of the facts on a page of its own. Also the
// words the view and the printout share.
class ProgressReport
{
public:
    // The series are read for the printout this many at a time.
    static constexpr int SeriesPageSize = 1000;

    // who: the child's name, or what the view's child box says ("Alle Kinder").
    static PaperReport Make(const ProgressStatistics &statistics, RecordStore &store,
                            const RecordFilter &filter, const QString &who, const QDate &today,
                            const FactOverview &facts);
    // "lernstand-Anna-2027-01-02.pdf": the name without anything a file name cannot hold.
    static QString FileName(const QString &who, const QDate &today);

    // "1 Aufgabe geübt, 100 % beim ersten Mal richtig." or "Noch keine Aufgaben geübt."
    static QString Summary(const ProgressStatistics &statistics);
    static QString TrendText(ProgressStatistics::Trend trend);
    static QString ChildName(const ProgressStatistics::Child &child);
    // The titles of the tables, shared with the view.
    static QStringList KindHeaders();
    static QStringList KindCells(const ProgressStatistics::Kind &kind);
    static QStringList ChildHeaders();
    static QStringList ChildCells(const ProgressStatistics::Child &child);
    // The line under the children: all of them together.
    static QStringList TotalCells(const ProgressStatistics &statistics);
};
