// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheets/Worksheet.h"
#include "worksheets/WorksheetRequest.h"

#include <QList>

#include <optional>
#include <utility>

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
    // An exercise as the record keeps it: its shown text ("7 + 5 = ", "4 ? 1", "sei a = 5 / dann a + 3 = ")
    // and the typed solution.
    static WorksheetItem Item(const QString &shownText, const QString &solution);
    // A sheet for one child: its exercises (shown text, solution) as given, its name on the name line.
    static Worksheet ForChild(const QString &name, const QList<std::pair<QString, QString>> &exercises,
                              const QString &fontFamily, bool answerKey);
    // The limit the kind's generator is given.
    static qint16 Limit(const WorksheetRequest &request);
};
