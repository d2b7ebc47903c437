// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A table for a spreadsheet as German ones expect it: UTF-8 with a byte-order mark (so that spreadsheet
// programs recognise it), a header row, ";" between the fields, quotes around a field that needs them,
// CR LF after each row.
class CsvTable
{
public:
    explicit CsvTable(const QStringList &header);

    void Append(const QStringList &fields);
    // The byte-order mark and the header row; one row with its line end, for a table written row by row.
    static QByteArray Start(const QStringList &header);
    static QByteArray Row(const QStringList &fields);
    const QByteArray &Bytes() const { return Encoded; }

    // Writes the table to path, whole or not at all ("-" is standard output).
    [[nodiscard]] win::WriteFailure Save(const QString &path) const;

private:
    QByteArray Encoded;
};
