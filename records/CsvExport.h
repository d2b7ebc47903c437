// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/CsvTable.h"
#include "records/RecordFilter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class RecordStore;

// The record as a table for a spreadsheet: UTF-8 with a byte-order mark (so that spreadsheet programs
// recognise it), a header row, ";" between the fields and a decimal comma, as German spreadsheets expect.
class CsvExport
{
public:
    // One row per exercise, in the order they were posed. complete is false when the file could not be
    // read whole.
    static QByteArray Table(RecordStore &store, const RecordFilter &filter, bool *complete = nullptr);
    // Writes the table to path, whole or not at all ("-" is standard output).
    [[nodiscard]] static win::WriteFailure Write(RecordStore &store, const RecordFilter &filter,
                                                 const QString &path);

private:
    // Every row of the table (UTF-8, with its line end) to row, until it returns false; false when not
    // every row was read or taken.
    static bool Rows(RecordStore &store, const RecordFilter &filter,
                     const std::function<bool(const QByteArray &)> &row);
};
