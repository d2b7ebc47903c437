// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises every generator poses from fixed seeds, as recorded in golden-exercises.tsv: a change of
// a generator's draws, order of draws, texts or solutions shows up here as the first differing line.
#include "exercises/core/Draw.h"
#include "exercises/core/GeneratorTable.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The first 50 exercises of the generator at the limit from the seed, one line each as the table has it.
QStringList Posed(qint16 generator, qint16 limit, quint32 seed)
{
    Draw draw(seed);
    QStringList lines;
    for (int i = 1; i <= 50; ++i) {
        const Exercise exercise = GeneratorTable::Make(generator, limit, draw);
        lines << QStringList{QString::number(generator),
                             QString::number(limit),
                             QString::number(seed),
                             QString::number(i),
                             exercise.FirstLineText,
                             exercise.DisplayText,
                             QString::number(exercise.Solution)}
                     .join(u'\t');
    }
    return lines;
}

} // namespace

// PIMO_UPDATE_GOLDEN=1 rewrites the file from what the generators pose now, for the same series: after a
// deliberate change of a rule, one command and a look at the diff.
TEST(GoldenReplay, EveryGeneratorPosesWhatWasRecorded)
{
    QFile file(QStringLiteral(PIMO_SOURCE_DIR "/tests/exercises/core/golden-exercises.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    file.close();
    // The first line names the columns.
    const QString header = expected.takeFirst();

    QStringList actual;
    QString previous;
    for (const QString &line : std::as_const(expected)) {
        const QStringList columns = line.split(u'\t');
        const QString series = columns.mid(0, 3).join(u'\t');
        if (series == previous)
            continue;
        previous = series;
        actual << Posed(qint16(columns[0].toInt()), qint16(columns[1].toInt()), columns[2].toUInt());
    }
    if (qEnvironmentVariable("PIMO_UPDATE_GOLDEN") == QLatin1String("1")) {
        QSaveFile out(file.fileName());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write((QStringList{header} + actual).join(u'\n').toUtf8() + '\n');
        ASSERT_TRUE(out.commit());
        GTEST_SKIP() << "rewrote " << file.fileName().toStdString();
    }
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        ASSERT_EQ(actual[i], expected[i])
            << "line " << i + 2 << "; after a deliberate change: PIMO_UPDATE_GOLDEN=1";
}
