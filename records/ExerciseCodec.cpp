// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ExerciseCodec.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <iterator>

namespace {

// The longest line a series dialog draws; anything longer is no exercise of ours.
constexpr qsizetype kMaxText = 40;
constexpr int kMaxAnswerLength = 5;

bool writtenAsIs(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\');
    });
}

} // namespace

QString ExerciseCodec::ToJson(const Exercise &exercise)
{
    const QString *const texts[] = {&exercise.DisplayText, &exercise.FirstLineText, &exercise.LeftSide,
                                    &exercise.RightSide, &exercise.SolvedText};
    // Every posed exercise is encoded while the child waits for it. A JSON document costs twenty times as
    // much as writing the few members directly, which gives the same text where it has nothing to escape:
    // printable ASCII without quote or backslash, as every exercise of ours is. Members in the order the
    // document writes them, by name.
    if (std::all_of(std::begin(texts), std::end(texts),
                    [](const QString *text) { return writtenAsIs(*text); })) {
        QString json;
        json.reserve(128);
        const auto text = [&json](const char *name, const QString &value) {
            json.append(QLatin1String(name)).append(value).append(QLatin1Char('"'));
        };
        const auto number = [&json](const char *name, int value) {
            json.append(QLatin1String(name)).append(QString::number(value));
        };
        text("{\"display\":\"", exercise.DisplayText);
        text(",\"first\":\"", exercise.FirstLineText);
        number(",\"kind\":", int(exercise.Kind));
        text(",\"left\":\"", exercise.LeftSide);
        number(",\"length\":", exercise.AnswerLength);
        text(",\"right\":\"", exercise.RightSide);
        number(",\"solution\":", exercise.Solution);
        text(",\"solved\":\"", exercise.SolvedText);
        return json.append(QLatin1Char('}'));
    }
    const QJsonObject object{
        {QStringLiteral("kind"), int(exercise.Kind)},    {QStringLiteral("display"), exercise.DisplayText},
        {QStringLiteral("solved"), exercise.SolvedText}, {QStringLiteral("length"), exercise.AnswerLength},
        {QStringLiteral("solution"), exercise.Solution}, {QStringLiteral("first"), exercise.FirstLineText},
        {QStringLiteral("left"), exercise.LeftSide},     {QStringLiteral("right"), exercise.RightSide},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<Exercise> ExerciseCodec::FromJson(const QString &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
    const int kind = object.value(QStringLiteral("kind")).toInt(-1);
    if (kind < int(Exercise::Line::One) || kind > int(Exercise::Line::Comparison))
        return std::nullopt;
    Exercise exercise;
    exercise.Kind = Exercise::Line(kind);
    exercise.DisplayText = object.value(QStringLiteral("display")).toString();
    exercise.SolvedText = object.value(QStringLiteral("solved")).toString();
    exercise.AnswerLength = qint16(object.value(QStringLiteral("length")).toInt());
    exercise.Solution = qint16(object.value(QStringLiteral("solution")).toInt());
    exercise.FirstLineText = object.value(QStringLiteral("first")).toString();
    exercise.LeftSide = object.value(QStringLiteral("left")).toString();
    exercise.RightSide = object.value(QStringLiteral("right")).toString();
    // The dialogs draw into fixed fields; a hand-made row must not be able to overrun them.
    for (const QString *text : {&exercise.DisplayText, &exercise.SolvedText, &exercise.FirstLineText,
                                &exercise.LeftSide, &exercise.RightSide}) {
        if (text->size() > kMaxText)
            return std::nullopt;
    }
    if (exercise.AnswerLength < 1 || exercise.AnswerLength > kMaxAnswerLength ||
        exercise.Answer().size() != exercise.AnswerLength)
        return std::nullopt;
    return exercise;
}
