// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolRowCheck.h"

#include <QDateTime>
#include <QUuid>
#include <QtNumeric>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A series and an exercise as the record stores them (SQLite's types: integers as qlonglong).
QVariantList Series()
{
    // Taken when the row is built, so the unchanged row lies within the time bounds whenever the
    // test runs.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    // The order of the values is the contract with SchoolRowCheck::Series and with the edges
    // below, which change them by index: 1 child id, 2 name, 6 limit, 7 start, 9 exercises posed,
    // 10 right ones, 11 rewarded.
    return {QStringLiteral("22222222-2222-4222-8222-222222222222"),
            QStringLiteral("kind-anna"),
            QStringLiteral("Anna"),
            qlonglong(5002),
            QStringLiteral("plus-10"),
            QStringLiteral("Plus"),
            qlonglong(10),
            now,
            now,
            qlonglong(5),
            qlonglong(5),
            qlonglong(1),
            QString()};
}

QVariantList Exercise()
{
    // Here the edges use index 2 for the exercise's number, 3 for the time posed, 4 for the text,
    // 5 for the answers as a JSON array, 8 for the retries and 9 for the seconds.
    return {QStringLiteral("33333333-3333-4333-8333-333333333333"),
            QStringLiteral("22222222-2222-4222-8222-222222222222"),
            qlonglong(1),
            QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs),
            QStringLiteral("7 + 5 = "),
            QStringLiteral("[\"11\",\"12\"]"),
            qlonglong(12),
            QStringLiteral("after_retry"),
            qlonglong(1),
            4.5};
}

QString Later(int hours)
{
    // Counts from the moment of the call: 23 hours are 82800 seconds ahead and still accepted, 25
    // hours are 90000 and refused.
    return QDateTime::currentDateTimeUtc().addSecs(hours * 3600).toString(Qt::ISODateWithMs);
}

struct Edge
{
    const char *Name;
    bool OfSeries; // else an exercise
    // Applied to a fresh row that passes as it is, so the verdict depends on this change alone.
    std::function<void(QVariantList &)> Change;
    bool Accepted;
};

// The server's figures (school schema 4), each just inside and just beyond, as the computer checks them
// before sending; the server's side of the same edges is SchoolSchemaTest.PlausibleValuesOnly...
TEST(SchoolRowCheckTest, SameBoundsAsTheServer)
{
    const Edge edges[] = {
        {"HundredExercises", true,
         [](QVariantList &r) {
             // Both figures go to 100, which also covers a series with every exercise right.
             r[9] = qlonglong(100);
             r[10] = qlonglong(100);
         },
         true},
        {"HundredAndOne", true,
         [](QVariantList &r) {
             // The right ones are set to 0 so that 101 posed exercises are the sole reason for the
             // refusal.
             r[9] = qlonglong(101);
             r[10] = qlonglong(0);
         },
         false},
        {"RightMoreThanPosed", true, [](QVariantList &r) { r[10] = qlonglong(6); }, false},
        {"NegativeCount", true,
         [](QVariantList &r) {
             r[9] = qlonglong(-5);
             r[10] = qlonglong(0);
         },
         false},
        {"NameOf200", true, [](QVariantList &r) { r[2] = QString(200, QLatin1Char('n')); }, true},
        {"NameOf201", true, [](QVariantList &r) { r[2] = QString(201, QLatin1Char('n')); }, false},
        {"NoNameWithoutAnId", true,
         [](QVariantList &r) {
             // A series without a child has neither id nor name and is still a valid row.
             r[1] = QVariant();
             r[2] = QString();
         },
         true},
        {"StartedTomorrowMorning", true, [](QVariantList &r) { r[7] = Later(23); }, true},
        {"StartedTheDayAfter", true, [](QVariantList &r) { r[7] = Later(25); }, false},
        {"LimitAtTheIntegersEnd", true, [](QVariantList &r) { r[6] = qlonglong(2147483647); }, true},
        {"LimitBeyond", true, [](QVariantList &r) { r[6] = qlonglong(2147483648); }, false},
        {"RewardedTwice", true, [](QVariantList &r) { r[11] = qlonglong(2); }, false},
        {"TenAnswersOf20", false,
         [](QVariantList &r) {
             // Reaches two bounds at once: ten answers, the first of them 20 characters long.
             r[5] = QStringLiteral(
                 "[\"12345678901234567890\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\"]");
         },
         true},
        {"ElevenAnswers", false,
         [](QVariantList &r) {
             // The answers are short, so that their number alone breaks a bound.
             r[5] = QStringLiteral("[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\"]");
         },
         false},
        {"AnswerOf21", false, [](QVariantList &r) { r[5] = QStringLiteral("[\"123456789012345678901\"]"); },
         false},
        {"AnswerThatIsANumber", false, [](QVariantList &r) { r[5] = QStringLiteral("[12]"); }, false},
        {"ExerciseNumber0", false, [](QVariantList &r) { r[2] = qlonglong(0); }, false},
        {"ExerciseNumber100", false, [](QVariantList &r) { r[2] = qlonglong(100); }, true},
        {"ExerciseTextOf201", false, [](QVariantList &r) { r[4] = QString(201, QLatin1Char('x')); }, false},
        {"PosedTheDayAfter", false, [](QVariantList &r) { r[3] = Later(25); }, false},
        {"RetriesOf101", false, [](QVariantList &r) { r[8] = qlonglong(101); }, false},
        {"AWeekOfSeconds", false, [](QVariantList &r) { r[9] = 604800.0; }, true},
        {"MoreThanAWeek", false, [](QVariantList &r) { r[9] = 604801.0; }, false},
        {"NotANumberOfSeconds", false, [](QVariantList &r) { r[9] = qQNaN(); }, false},
    };
    for (const Edge &edge : edges) {
        // A new row for each edge; the checks may also rewrite the row they are given, so a shared
        // one would carry changes over.
        QVariantList row = edge.OfSeries ? Series() : Exercise();
        edge.Change(row);
        const QString reason = edge.OfSeries ? SchoolRowCheck::Series(row) : SchoolRowCheck::Exercise(row);
        // The check returns the reason for a refusal, and an empty reason means the row may be
        // sent.
        EXPECT_EQ(reason.isEmpty(), edge.Accepted) << edge.Name << ": " << reason.toStdString();
    }
}

// What the check mends without guessing, and the forms the server takes.
TEST(SchoolRowCheckTest, MendsWhatIsCertain)
{
    // The check works on the caller's row in place: after an empty reason the row holds the values
    // in the form to send.
    QVariantList series = Series();
    ASSERT_EQ(SchoolRowCheck::Series(series), QString());
    // "kind-anna" is no UUID, so the check puts the one from ServerId in its place. The same text
    // has to give the same id, or one child's series would end up under different children.
    EXPECT_EQ(series[1], SchoolRowCheck::ServerId(QStringLiteral("kind-anna"))) << "a hand-made child id";
    EXPECT_FALSE(QUuid::fromString(series[1].toString()).isNull());
    // SQLite has no boolean type and stores 1; the server's column takes a real boolean.
    EXPECT_EQ(series[11], QVariant(true));
    series = Series();
    series[1] = QString();
    series[2] = QString();
    ASSERT_EQ(SchoolRowCheck::Series(series), QString());
    EXPECT_TRUE(series[1].isNull()) << "an empty child id is none";

    QVariantList exercise = Exercise();
    ASSERT_EQ(SchoolRowCheck::Exercise(exercise), QString());
    // The record holds the solution as the number 12, while the row for the server carries the
    // text "12".
    EXPECT_EQ(exercise[6], QVariant(QStringLiteral("12"))) << "the solution as text";
}

} // namespace
