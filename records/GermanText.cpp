// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/GermanText.h"

#include <QDateTime>
#include <QLocale>

namespace german {

namespace {

// Turns numbers, counts, spans and dates into German text through one fixed German locale, so
// grouping dots, decimal commas and month names don't depend on the system settings. Count,
// Percent and Duration put their words together around Number, so grouping is decided in one
// place.
const QLocale &locale()
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german;
}

} // namespace

QString Number(qint64 value)
{
    return locale().toString(value);
}

QString Count(qint64 count, const QString &singular, const QString &plural)
{
    return Number(count) + QLatin1Char(' ') + Noun(count, singular, plural);
}

QString Noun(qint64 count, const QString &singular, const QString &plural)
{
    return count == 1 ? singular : plural;
}

QString Percent(double share)
{
    // Halves round away from zero: a share of 0.125 gives 12.5 and so "13 %".
    return Number(qRound64(share * 100)) + QStringLiteral(" %");
}

QString Duration(int seconds)
{
    const int minutes = seconds / 60;
    const QString rest = Count(seconds % 60, QStringLiteral("Sekunde"), QStringLiteral("Sekunden"));
    // Below a minute the seconds always show, so 0 gives "0 Sekunden".
    if (minutes == 0)
        return rest;
    const QString whole = Count(minutes, QStringLiteral("Minute"), QStringLiteral("Minuten"));
    // Full minutes drop the seconds: 120 gives "2 Minuten", not "2 Minuten und 0 Sekunden".
    return seconds % 60 ? whole + QStringLiteral(" und ") + rest : whole;
}

QString Decimal(double value, int decimals)
{
    return locale().toString(value, 'f', decimals);
}

QString ShortDateTime(const QDateTime &local)
{
    return locale().toString(local, QStringLiteral("dd.MM.yyyy, HH:mm"));
}

QString ShortDate(const QDate &date)
{
    return locale().toString(date, QStringLiteral("ddd dd.MM."));
}

QString Date(const QDate &date)
{
    return locale().toString(date, QStringLiteral("d. MMMM yyyy"));
}

QString DateTime(const QDateTime &local)
{
    return Date(local.date()) + QStringLiteral(", ") + local.time().toString(QStringLiteral("HH:mm"));
}

} // namespace german
