// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheets/WorksheetItem.h"

#include <QString>
#include <vector>

// Everything a printed sheet shows.
struct Worksheet
{
    QString Title;
    bool NameAndDateLine = true;
    bool AnswerKey = true;
    QString FontFamily; // the exercise font; a face that is not installed falls back to Liberation Sans
    std::vector<WorksheetItem> Items;
    QString ChildName; // written on the name line: a sheet made for one child
};
