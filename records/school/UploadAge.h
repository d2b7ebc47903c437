// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// How long ago a computer last uploaded, in a teacher's words ("vor 3 Minuten", "seit 4 Tagen nichts"),
// and whether it has been silent for more than a school day: a weekend alone does not count.
class UploadAge
{
public:
    static QString Words(const QDateTime &last, const QDateTime &now);
    static bool Silent(const QDateTime &last, const QDateTime &now);
};
