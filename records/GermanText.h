// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// Numbers, counts and spans as a German reader expects them, declared once for every view, printout and
// export: "1 Aufgabe", "2 Aufgaben", "100.000 Aufgaben", "87 %", "2 Minuten und 5 Sekunden".
namespace german {

QString Number(qint64 value);
// The count with the singular for exactly one, else the plural.
QString Count(qint64 count, const QString &singular, const QString &plural);
// Only the word of Count, for a field that shows the number itself.
QString Noun(qint64 count, const QString &singular, const QString &plural);
// A share of 0 to 1 as whole percents.
QString Percent(double share);
// Seconds as minutes and seconds, the minutes left out below one.
QString Duration(int seconds);
QString Decimal(double value, int decimals);
// "2. Januar 2027", and with the time "2. Januar 2027, 14:05".
QString Date(const QDate &date);
QString DateTime(const QDateTime &local);
// For lists: "02.01.2027, 14:05", and a day "Sa 02.01.".
QString ShortDateTime(const QDateTime &local);
QString ShortDate(const QDate &date);

} // namespace german
