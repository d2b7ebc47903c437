// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/WorkPlan.h"

#include <QString>

#include <optional>

class CommandLine;
class QTextStream;

// pimo --add-plan --class NAME --title TEXT [--from DATE] [--until DATE] --item KIND[:LIMIT]:SERIES ...:
// a work plan for a class, through the teachers' login of [Schule], without a display (for a school's
// scripts).
class PlanCommandLine
{
public:
    static constexpr int Done = 0;
    static constexpr int ServerFailed = 1;
    static constexpr int BadRequest = 2; // a bad option or item, or no school database set

    static int Run(const CommandLine &command, QTextStream &out, QTextStream &err);
    // One item as --item gives it ("times-row:7:2", "plus-10:1"); problem says why not, in German.
    static std::optional<WorkPlan::Item> ParseItem(const QString &text, QString &problem);
    // "2027-01-04" or "04.01.2027".
    static QDate ParseDate(const QString &text);
};
