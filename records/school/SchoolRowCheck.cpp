// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolRowCheck.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaType>
#include <QUuid>

#include <cmath>
#include <limits>

namespace {

// A text of the server's length without NUL, which PostgreSQL cannot store.
bool Text(const QVariant &value, bool mayBeEmpty = true)
{
    // The variant's type is checked first because toString() would turn a number into text and let
    // it pass. A null that is typed as a string reads as empty, so it passes where mayBeEmpty
    // holds.
    if (value.typeId() != QMetaType::QString)
        return false;
    const QString text = value.toString();
    // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts
    // twice: 101 of them are 202 and too long.
    return text.size() <= SchoolRowCheck::MaxText && !text.contains(QChar(0)) &&
           (mayBeEmpty || !text.isEmpty());
}

// An integer as SQLite stores one (never text or a real), within the bounds.
bool Integer(const QVariant &value, qint64 low, qint64 high)
{
    // toLongLong() alone would quietly accept the text "5" or the real 5.0, so the type decides
    // before the value does.
    if (value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int)
        return false;
    const qint64 number = value.toLongLong();
    return number >= low && number <= high;
}

// The 32-bit range, narrower than what an SQLite integer can hold: 2147483647 passes, 2147483648
// is refused.
constexpr qint64 IntMin = std::numeric_limits<qint32>::min();
constexpr qint64 IntMax = std::numeric_limits<qint32>::max();

// A point in time as the record writes it, not more than a day ahead; the server's form of it.
bool Moment(QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return false;
    // A time with an offset keeps it; one without is taken as this computer's local time. Empty
    // text gives an invalid moment and is refused below.
    const QDateTime moment = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!moment.isValid() ||
        moment > QDateTime::currentDateTimeUtc().addSecs(SchoolRowCheck::FutureSlackSeconds))
        return false;
    // Written only once every check has passed: "2024-05-01T10:00:00.000+02:00" becomes
    // "2024-05-01T08:00:00.000Z". On refusal the value stays as it was.
    value = moment.toUTC().toString(Qt::ISODateWithMs);
    return true;
}

// The answers are one text holding a JSON array of strings. The text is only checked, never
// rewritten; "[]" passes, while empty text or a JSON object does not.
bool Answers(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        document.array().size() > SchoolRowCheck::MaxAnswers)
        return false;
    for (const QJsonValue &answer : document.array()) {
        // Each element must be a JSON string: ["12"] passes, [12] does not.
        if (!answer.isString() || answer.toString().size() > SchoolRowCheck::MaxAnswerLength ||
            answer.toString().contains(QChar(0)))
            return false;
    }
    return true;
}

} // namespace

// Series and Exercise both send their ids through here, so an exercise's series_id still equals
// its series' id after the conversion.
QVariant SchoolRowCheck::ServerId(const QVariant &id)
{
    // A null typed as a string, not empty text, so that the id is bound as SQL NULL.
    if (id.isNull() || id.toString().isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    const QString text = id.toString();
    if (!QUuid::fromString(text).isNull())
        return text;
    // A child's id stands in pimo.ini, where a hand may have changed it.
    static const QUuid rowNamespace =
        QUuid::fromString(QStringLiteral("6f1d2a4e-3b7c-4f0e-9a51-7c2d8e9b0a13"));
    // A version 5 UUID is a hash of namespace and text, so equal texts give equal ids on every run
    // and computer. Changing the namespace would give the same child a new id in later uploads.
    return QUuid::createUuidV5(rowNamespace, text).toString(QUuid::WithoutBraces);
}

// Checks and converts the row in place, stopping at the first reason. After a refusal the columns
// before the failing one may already be converted, so the row is fit for sending only when the
// reason is empty.
QString SchoolRowCheck::Series(QVariantList &row)
{
    if (row.size() != 13)
        return QStringLiteral("Die Reihe ist unvollständig.");
    if (!Text(row[0], false))
        return QStringLiteral("Die Reihe hat keine Kennung.");
    // The check for empty text has to come first, since ServerId would turn an empty id into a
    // null.
    row[0] = ServerId(row[0]);
    const bool named = !row[1].isNull() && !row[1].toString().isEmpty();
    row[1] = ServerId(row[1]);
    if (!Text(row[2]))
        return QStringLiteral("Der Name des Kindes ist länger als %1 Zeichen oder nicht lesbar.")
            .arg(MaxText);
    // A name is required only with a child's id; without one it may be blank. A name of spaces
    // alone counts as none.
    if (named && row[2].toString().trimmed().isEmpty())
        return QStringLiteral("Das Kind der Reihe hat keinen Namen.");
    if (!Integer(row[3], IntMin, IntMax) || !Integer(row[6], IntMin, IntMax))
        return QStringLiteral("Befehl oder Grenze der Reihe sind keine zulässige Zahl.");
    if (!Text(row[4]) || !Text(row[5]) || !Text(row[12]))
        return QStringLiteral(
                   "Art, Titel oder Belohnung der Reihe sind länger als %1 Zeichen oder nicht lesbar.")
            .arg(MaxText);
    if (!Moment(row[7]) || !Moment(row[8]))
        return QStringLiteral("Beginn oder Ende der Reihe sind kein gültiger Zeitpunkt.");
    if (!Integer(row[9], 0, MaxExercises))
        return QStringLiteral("Die Reihe hat mehr als %1 Aufgaben oder keine gültige Anzahl.")
            .arg(MaxExercises);
    // The upper bound is the row's own count, which is therefore checked first: with a count of
    // 10, 10 right ones pass and 11 are refused.
    if (!Integer(row[10], 0, row[9].toLongLong()))
        return QStringLiteral("Die Reihe hat mehr richtige Aufgaben als Aufgaben.");
    if (!Integer(row[11], 0, 1))
        return QStringLiteral("Die Belohnung der Reihe ist weder ja noch nein.");
    row[11] = row[11].toInt() != 0; // 0/1 here, a truth value there
    return {};
}

// Works like Series: converts in place and stops at the first reason, so a refused row may be
// partly converted.
QString SchoolRowCheck::Exercise(QVariantList &row)
{
    if (row.size() != 10)
        return QStringLiteral("Die Aufgabe ist unvollständig.");
    if (!Text(row[0], false) || !Text(row[1], false))
        return QStringLiteral("Die Aufgabe hat keine Kennung.");
    row[0] = ServerId(row[0]);
    row[1] = ServerId(row[1]);
    if (!Integer(row[2], 1, MaxExercises))
        return QStringLiteral("Die Nummer der Aufgabe liegt nicht zwischen 1 und %1.").arg(MaxExercises);
    if (!Moment(row[3]))
        return QStringLiteral("Die Aufgabe hat keinen gültigen Zeitpunkt.");
    // The solution as shown: a number here, text there.
    if (row[6].typeId() == QMetaType::LongLong || row[6].typeId() == QMetaType::Int)
        row[6] = row[6].toString();
    // Has to follow the conversion above, because Text refuses numbers: a solution stored as 12 is
    // "12" by now.
    if (!Text(row[4]) || !Text(row[6]))
        return QStringLiteral("Text oder Lösung der Aufgabe sind länger als %1 Zeichen oder nicht lesbar.")
            .arg(MaxText);
    if (!Answers(row[5]))
        return QStringLiteral(
                   "Die Antworten der Aufgabe sind nicht lesbar (höchstens %1 Antworten zu höchstens %2 "
                   "Zeichen).")
            .arg(MaxAnswers)
            .arg(MaxAnswerLength);
    static const QStringList outcomes{QStringLiteral("first_try"), QStringLiteral("after_retry"),
                                      QStringLiteral("solution_shown"), QStringLiteral("cancelled")};
    if (row[7].typeId() != QMetaType::QString || !outcomes.contains(row[7].toString()))
        return QStringLiteral("Der Ausgang der Aufgabe ist unbekannt.");
    if (!Integer(row[8], 0, MaxRetries))
        return QStringLiteral("Die Zahl der Versuche ist keine zulässige Zahl.");
    // SQLite may hand back 3 as an integer and 3.5 as a real; both are accepted here and made a
    // double at the end.
    const bool number = row[9].typeId() == QMetaType::Double || row[9].typeId() == QMetaType::LongLong ||
                        row[9].typeId() == QMetaType::Int;
    // NaN compares false with both bounds and would slip through them, hence the test for a finite
    // number.
    if (!number || !std::isfinite(row[9].toDouble()) || row[9].toDouble() < 0 ||
        row[9].toDouble() > MaxSeconds)
        return QStringLiteral("Die Sekunden der Aufgabe sind keine zulässige Zahl.");
    row[9] = row[9].toDouble();
    return {};
}
