// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Print typography for exercise texts: the series writes "3+2+1 = " and "7 - 5 = " for the screen; on
// paper every operator stands between blanks and minus and times take their own signs ("7 − 5 =").
class SheetTypography
{
public:
    static QString Typeset(const QString &text);
};
