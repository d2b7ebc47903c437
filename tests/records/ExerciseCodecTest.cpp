// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ExerciseCodec.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The text the record has always stored: the exercise's members as a compact JSON document. Rows written
// by earlier versions and the migrations read exactly this.
QString asDocument(const Exercise &exercise)
{
    // QJsonObject keeps its keys sorted, so the text starts with "display" and not with "kind",
    // whatever the order here. The kind is stored as its number: renumbering the enum would change
    // the text.
    const QJsonObject object{
        {QStringLiteral("kind"), int(exercise.Kind)},    {QStringLiteral("display"), exercise.DisplayText},
        {QStringLiteral("solved"), exercise.SolvedText}, {QStringLiteral("length"), exercise.AnswerLength},
        {QStringLiteral("solution"), exercise.Solution}, {QStringLiteral("first"), exercise.FirstLineText},
        {QStringLiteral("left"), exercise.LeftSide},     {QStringLiteral("right"), exercise.RightSide},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

TEST(ExerciseCodecTest, StoresTheExerciseAsItsJsonDocument)
{
    // A negative solution, with an answer length set apart from what OneLine gave.
    Exercise unusual = Exercise::OneLine(QStringLiteral("-3 + 0 = "), -3);
    unusual.AnswerLength = 2;
    Exercise empty;
    Exercise quoted = Exercise::OneLine(QStringLiteral("\"7\" + 5 = "), 12);
    // A backslash before a letter and a real tab both need escaping in JSON.
    Exercise escaped = Exercise::TwoLines(QStringLiteral("sei a\\b\t= 1/2"), QStringLiteral("dann a = "), 12);
    // Characters beyond ASCII and the control character 0x7f. The hex escape ends at the next
    // backslash; a hex digit right after it would be read as part of it.
    Exercise german =
        Exercise::Comparing(QStringLiteral("größer"), QStringLiteral("\u00a0~\x7f\u20ac"), true);
    const Exercise exercises[] = {
        Exercise::OneLine(QStringLiteral("7 + 5 = "), 12),
        Exercise::TwoLines(QStringLiteral(" sei a + 7 = 19"), QStringLiteral("dann a = "), 12),
        Exercise::Comparing(QStringLiteral("12+40"), QStringLiteral("30+25"), false),
        Exercise::OneLine(QStringLiteral("100 : 4 = {}[]<>?!%&'()*,;@^_`|/~"), 25),
        unusual,
        empty,
        quoted,
        escaped,
        german,
    };
    for (const Exercise &exercise : exercises) {
        SCOPED_TRACE(asDocument(exercise).toStdString());
        EXPECT_EQ(ExerciseCodec::ToJson(exercise), asDocument(exercise));
        // The text is compared for every exercise, the way back just for those that count as
        // posed.
        if (exercise.IsPosed()) {
            EXPECT_EQ(ExerciseCodec::FromJson(ExerciseCodec::ToJson(exercise)), exercise);
        }
    }
}

} // namespace
