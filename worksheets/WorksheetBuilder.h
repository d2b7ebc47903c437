// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheets/Worksheet.h"
#include "worksheets/WorksheetRequest.h"

#include <optional>

struct Exercise;

// Makes the exercises of a sheet with the kind's own generator and limit, as a series would pose them,
// but none twice where the kind has enough different ones.
class WorksheetBuilder
{
public:
    // The German message why the request cannot be made, naming what would do; nothing when it can.
    static std::optional<QString> Check(const WorksheetRequest &request);
    // The sheet of a request that passed Check.
    static Worksheet Build(const WorksheetRequest &request);
    static WorksheetItem Item(const Exercise &exercise);
    // The limit the kind's generator is given.
    static qint16 Limit(const WorksheetRequest &request);
};
