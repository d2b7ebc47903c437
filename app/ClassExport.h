// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTextStream;

// pimo --export-class FILE.csv [--class NAME]: the class view's overview as a CSV file, without a display,
// through the teachers' login of [Schule].
class ClassExport
{
public:
    // The program's exit codes.
    static constexpr int Done = 0;
    static constexpr int ServerFailed = 1;  // or the file could not be written; the sentence went to err
    static constexpr int NotConfigured = 2; // or a bad option

    // schoolClass empty: every class.
    static int Run(const QString &file, const QString &schoolClass, QTextStream &err);
};
