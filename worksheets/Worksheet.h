// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheets/WorksheetItem.h"

#include <QString>
#include <vector>

// Everything a printed sheet shows.
struct Worksheet
{
    QString title;
    bool nameAndDateLine = true;
    bool answerKey = true;
    QString fontFamily; // the exercise font; a face that is not installed falls back to Liberation Sans
    std::vector<WorksheetItem> items;
    QString childName; // written on the name line: a sheet made for one child
};
