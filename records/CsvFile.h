// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/NamedFile.h"

#include <QFile>
#include <QString>

#include <memory>

// Where a table for a spreadsheet goes, row by row: a file put in place whole or not at all, or
// standard output ("-"). The messages are German, for the person who asked for the file.
class CsvFile
{
public:
    explicit CsvFile(QString path);

    // Nothing when the file could be begun, else what went wrong.
    [[nodiscard]] win::WriteFailure Open();
    // False once a write failed; Commit then says why.
    bool Write(const QByteArray &bytes);
    // Nothing when the whole table is in place (or out); else nothing is left behind.
    [[nodiscard]] win::WriteFailure Commit();

private:
    QString Path;
    std::unique_ptr<win::NamedFile> File; // nothing: standard output
    QFile Out;
    bool Failed = false;
};
