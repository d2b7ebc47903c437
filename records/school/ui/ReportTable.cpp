// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/ReportTable.h"

#include <QHeaderView>

// Sets up a read-only table that starts with its columns and no rows. Callers must make the rows
// first, as Put fills a cell only where its row and column exist.
ReportTable::ReportTable(const QString &objectName, const QStringList &headers)
    : QTableWidget(0, int(headers.size()))
{
    setObjectName(objectName);
    setHorizontalHeaderLabels(headers);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void ReportTable::Put(int row, int column, const QString &text)
{
    setItem(row, column, new QTableWidgetItem(text));
}
