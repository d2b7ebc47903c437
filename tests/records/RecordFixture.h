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
    // isalnum takes only values of unsigned char, and bytes of umlauts are negative where char is
    // signed, hence the cast. "7 + 8" becomes "7___8".
    for (char &c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Day 0 is 1 December 2026, so at(40) is 10 January 2027. QTime wraps at midnight without moving
// the date, so minute must stay below 900.
inline QDateTime at(int day, int minute = 0)
{
    return QDateTime(QDate(2026, 12, 1).addDays(day), QTime(9, 0).addSecs(minute * 60), Qt::UTC);
}

// Text is not copied and must live until series() has run. Answers are in the order typed, wrong
// ones included.
struct Posed
{
    const char *Text;
    int Solution;
    ExerciseOutcome Outcome;
    QStringList Answers;
    double Seconds = 3;
};

inline SeriesRecord series(const QString &childId, const QString &childName, const QString &kind,
                           const QDateTime &start, const QList<Posed> &posed, int command = 5033)
{
    SeriesRecord record;
    record.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.ChildId = childId;
    record.ChildName = childName;
    record.Command = command;
    record.Kind = kind;
    record.Title = QStringLiteral("Plusaufgaben bis 10");
    record.Limit = 10;
    record.StartedAt = start;
    record.EndedAt = start.addSecs(60);
    record.Count = int(posed.size());
    int seq = 0;
    for (const Posed &p : posed) {
        ExerciseRecord exercise;
        exercise.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        exercise.Seq = ++seq;
        exercise.PosedAt = start.addSecs(seq * 10);
        exercise.Text = QString::fromUtf8(p.Text);
        exercise.Solution = QString::number(p.Solution);
        exercise.Outcome = p.Outcome;
        exercise.Answers = p.Answers;
        // The last answer is the right one and no retry: "11", "12" make one. AfterRetry therefore
        // needs at least one answer, or the number falls below zero.
        exercise.Retries = p.Outcome == ExerciseOutcome::AfterRetry ? int(p.Answers.size()) - 1 : 0;
        exercise.Seconds = p.Seconds;
        // Adds 1 or 0; a shown solution or a cancelled exercise is not right.
        record.RightCount +=
            p.Outcome == ExerciseOutcome::FirstTry || p.Outcome == ExerciseOutcome::AfterRetry;
        record.Exercises.append(exercise);
    }
    // A single exercise that is not right takes the reward away; an empty series, 0 of 0, has it.
    record.Rewarded = record.RightCount == record.Count;
    return record;
}

// Anna's series of plus up to 10 from the menu (c1, command 5033), as the record's tests and the fault
// writer record it.
inline SeriesRecorder::Context annasPlus(bool adapt)
{
    // Command, title and limit are those that series() writes by default, so both ways of
    // recording describe the same practice.
    SeriesRecorder::Context context;
    context.ChildId = QStringLiteral("c1");
    context.ChildName = QStringLiteral("Anna");
    context.Command = 5033;
    context.Kind = QStringLiteral("plus-10");
    context.Title = QStringLiteral("Plusaufgaben bis 10");
    context.Limit = 10;
    context.Adapt = adapt;
    return context;
}

} // namespace recordfixture
