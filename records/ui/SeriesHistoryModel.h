// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/RecordFilter.h"
#include "records/SeriesSummary.h"

#include <QAbstractTableModel>
#include <QList>

class RecordStore;

// "Verlauf": every series of the filter, newest first, read a page at a time as the list scrolls, so
// that a record of years opens as fast as one of a day.
class SeriesHistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int PageSize = 200;
    enum Column { When, Child, Kind, Count, FirstTry, Retries, SolutionsShown, State, Reward, Columns };

    SeriesHistoryModel(RecordStore &store, QObject *parent = nullptr);

    // Starts over with another filter; showChild: the list names each series' child.
    void SetFilter(const RecordFilter &filter, bool showChild);
    int TotalSeries() const { return Total; }
    const SeriesSummary &SeriesAt(int row) const { return Rows.at(row); }

    // A series' line as the list and the printout show it, column by column (the child's column empty
    // unless showChild).
    static QStringList Cells(const SeriesSummary &series);
    static QStringList Headers();
    // "Plus › Aufgaben < 10", with a typed limit "Plus › Aufgaben < ?... (bis 25)".
    static QString KindText(const SeriesSummary &series);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    RecordStore &Store;
    RecordFilter Filter;
    bool ShowChild = false;
    int Total = 0;
    QList<SeriesSummary> Rows;
};
