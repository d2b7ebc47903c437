// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/SeriesRecord.h"
#include "records/SeriesRecorder.h"

#include <QUuid>

#include <cctype>
#include <string>

// Small series for the record's tests: every exercise with its outcome, in order.
namespace recordfixture {

// A row's description as the name of a parameterised test.
inline std::string testName(const char *description)
{
    std::string name = description;
    for (char &c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

inline QDateTime at(int day, int minute = 0)
{
    return QDateTime(QDate(2026, 12, 1).addDays(day), QTime(9, 0).addSecs(minute * 60), Qt::UTC);
}

struct Posed
{
    const char *text;
    int solution;
    ExerciseOutcome outcome;
    QStringList answers;
    double seconds = 3;
};

inline SeriesRecord series(const QString &childId, const QString &childName, const QString &kind,
                           const QDateTime &start, const QList<Posed> &posed, int command = 5033)
{
    SeriesRecord record;
    record.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.childId = childId;
    record.childName = childName;
    record.command = command;
    record.kind = kind;
    record.title = QStringLiteral("Plusaufgaben bis 10");
    record.limit = 10;
    record.startedAt = start;
    record.endedAt = start.addSecs(60);
    record.count = int(posed.size());
    int seq = 0;
    for (const Posed &p : posed) {
        ExerciseRecord exercise;
        exercise.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        exercise.seq = ++seq;
        exercise.posedAt = start.addSecs(seq * 10);
        exercise.text = QString::fromUtf8(p.text);
        exercise.solution = QString::number(p.solution);
        exercise.outcome = p.outcome;
        exercise.answers = p.answers;
        exercise.retries = p.outcome == ExerciseOutcome::AfterRetry ? int(p.answers.size()) - 1 : 0;
        exercise.seconds = p.seconds;
        record.rightCount +=
            p.outcome == ExerciseOutcome::FirstTry || p.outcome == ExerciseOutcome::AfterRetry;
        record.exercises.append(exercise);
    }
    record.rewarded = record.rightCount == record.count;
    return record;
}

// Anna's series of plus up to 10 from the menu (c1, command 5033), as the record's tests and the fault
// writer record it.
inline SeriesRecorder::Context annasPlus(bool adapt)
{
    SeriesRecorder::Context context;
    context.childId = QStringLiteral("c1");
    context.childName = QStringLiteral("Anna");
    context.command = 5033;
    context.kind = QStringLiteral("plus-10");
    context.title = QStringLiteral("Plusaufgaben bis 10");
    context.limit = 10;
    context.adapt = adapt;
    return context;
}

} // namespace recordfixture
