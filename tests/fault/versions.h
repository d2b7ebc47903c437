// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "records/SeriesRecord.h"

// The numbered versions of the files the fault tests have written and then check: the writer child
// and the test derive them from the same version number, so the test knows each version's bytes.
namespace versions {

// How many versions one writer child writes at most; the next child starts at the next thousand.
constexpr int perChild = 1000;

// A setting that grows with the version, so that a cut-off file cannot pass for a whole one.
inline QString settingValue(int version)
{
    return QString::number(version) + QLatin1Char(':') +
           QString((version * 7) % 8000, QLatin1Char('a' + version % 26));
}

// The nine lines the joke editor writes, each of them changed with every version.
inline QStringList jokeLines(int version)
{
    QStringList lines;
    for (int line = 0; line < 9; ++line)
        lines << QStringLiteral("%1/%2 ").arg(version).arg(line) +
                     QString((version + line) % 30, QLatin1Char('a' + (version + line) % 26));
    return lines;
}

// A series of the learning record of that version: five exercises, each telling its version and place.
inline SeriesRecord series(int version)
{
    SeriesRecord record;
    record.Id = QStringLiteral("series-%1").arg(version);
    record.ChildName = QStringLiteral("Kind%1").arg(version % 3);
    record.Command = 5033;
    record.Kind = QStringLiteral("plus-10");
    record.Title = QStringLiteral("Plusaufgaben bis 10");
    record.Limit = 10;
    record.StartedAt = QDateTime::fromSecsSinceEpoch(1'800'000'000 + version, Qt::UTC);
    record.EndedAt = record.StartedAt.addSecs(60);
    record.Count = 5;
    record.RightCount = 5;
    for (int seq = 1; seq <= 5; ++seq) {
        ExerciseRecord exercise;
        exercise.Id = QStringLiteral("exercise-%1-%2").arg(version).arg(seq);
        exercise.Seq = seq;
        exercise.PosedAt = record.StartedAt.addSecs(seq * 10);
        exercise.Text = QStringLiteral("%1 + %2 = ").arg(version % 5).arg(seq);
        exercise.Answers = {QString::number(version % 5 + seq)};
        exercise.Solution = QString::number(version % 5 + seq);
        exercise.Outcome = ExerciseOutcome::FirstTry;
        exercise.Seconds = 2.5;
        record.Exercises.append(exercise);
    }
    return record;
}

} // namespace versions
