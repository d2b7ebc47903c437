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
    record.id = QStringLiteral("series-%1").arg(version);
    record.childName = QStringLiteral("Kind%1").arg(version % 3);
    record.command = 5033;
    record.kind = QStringLiteral("plus-10");
    record.title = QStringLiteral("Plusaufgaben bis 10");
    record.limit = 10;
    record.startedAt = QDateTime::fromSecsSinceEpoch(1'800'000'000 + version, Qt::UTC);
    record.endedAt = record.startedAt.addSecs(60);
    record.count = 5;
    record.rightCount = 5;
    for (int seq = 1; seq <= 5; ++seq) {
        ExerciseRecord exercise;
        exercise.id = QStringLiteral("exercise-%1-%2").arg(version).arg(seq);
        exercise.seq = seq;
        exercise.posedAt = record.startedAt.addSecs(seq * 10);
        exercise.text = QStringLiteral("%1 + %2 = ").arg(version % 5).arg(seq);
        exercise.answers = {QString::number(version % 5 + seq)};
        exercise.solution = QString::number(version % 5 + seq);
        exercise.outcome = ExerciseOutcome::FirstTry;
        exercise.seconds = 2.5;
        record.exercises.append(exercise);
    }
    return record;
}

} // namespace versions
