// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// pimo --export-results FILE.csv [--child NAME]: the learning record as a CSV file, without a display.
class ResultsExport
{
public:
    // Returns the program's exit code: 0 written, 1 not written (the reason went to standard error).
    static int Run(const QString &file, const QString &childName);
};
