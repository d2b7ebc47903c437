// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/UploadAge.h"

#include "records/GermanText.h"

#include <algorithm>

namespace {

constexpr qint64 kSchoolDaySeconds = 24 * 3600;

// "einer Minute" for one, "3 Minuten" else.
QString counted(qint64 n, const char *one, const char *many)
{
    return german::Noun(n, QString::fromUtf8(one), german::Number(n) + u' ' + QString::fromUtf8(many));
}

} // namespace

bool UploadAge::Silent(const QDateTime &last, const QDateTime &now)
{
    if (!last.isValid())
        return true;
    // Seconds of Monday to Friday between the two, in the school's local time.
    QDateTime from = last.toLocalTime();
    const QDateTime to = now.toLocalTime();
    qint64 weekdaySeconds = 0;
    // Friday 12:00 to Monday 11:00 counts 12 + 11 = 23 hours and is not silent; by Monday 13:00 it
    // is 25 hours and is. The second condition ends the walk once the limit is passed, so a date
    // years back costs only a few rounds.
    while (from < to && weekdaySeconds <= kSchoolDaySeconds) {
        const QDateTime nextDay = from.date().addDays(1).startOfDay();
        const QDateTime end = std::min(nextDay, to);
        if (from.date().dayOfWeek() <= 5)
            weekdaySeconds += from.secsTo(end);
        from = end;
    }
    return weekdaySeconds > kSchoolDaySeconds;
}

QString UploadAge::Words(const QDateTime &last, const QDateTime &now)
{
    if (!last.isValid())
        return QStringLiteral("noch nie");
    // A last upload that lies ahead of now, as after a clock change, counts as 0 seconds and reads
    // "gerade eben".
    const qint64 seconds = std::max<qint64>(0, last.secsTo(now));
    const qint64 days = seconds / (24 * 3600);
    if (Silent(last, now))
        return QStringLiteral("seit %1 nichts").arg(counted(std::max<qint64>(days, 1), "einem Tag", "Tagen"));
    if (seconds < 60)
        return QStringLiteral("gerade eben");
    if (seconds < 3600)
        return QStringLiteral("vor %1").arg(counted(seconds / 60, "einer Minute", "Minuten"));
    if (days < 1)
        return QStringLiteral("vor %1").arg(counted(seconds / 3600, "einer Stunde", "Stunden"));
    // Reached with a day or more only when a weekend keeps the gap from being silent: Friday 12:00
    // to Monday 11:00 is 71 hours, so "vor 2 Tagen".
    return QStringLiteral("vor %1").arg(counted(days, "einem Tag", "Tagen"));
}
