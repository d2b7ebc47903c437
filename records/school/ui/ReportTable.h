// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

// A table of figures for reading: whole rows are chosen, one at a time, nothing is edited, and the
// columns are as wide as their contents.
class ReportTable : public QTableWidget
{
    Q_OBJECT

public:
    ReportTable(const QString &objectName, const QStringList &headers);

    // A cell's text, made for that cell.
    void Put(int row, int column, const QString &text);
};
