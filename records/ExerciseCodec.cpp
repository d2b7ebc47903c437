// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ExerciseCodec.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The longest line a series dialog draws; anything longer is no exercise of ours.
constexpr qsizetype kMaxText = 40;
constexpr int kMaxAnswerLength = 5;

} // namespace

QString ExerciseCodec::ToJson(const Exercise &exercise)
{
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
