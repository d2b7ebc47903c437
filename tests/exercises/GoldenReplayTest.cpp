// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises every generator poses from fixed seeds, as recorded in golden-exercises.tsv: a change of
// a generator's draws, order of draws, texts or solutions shows up here as the first differing line.
#include "exercises/GeneratorHarness.h"
#include "exercises/LearEqualDialog.h"
#include "exercises/Learn2LDialog.h"
#include "exercises/LearnDialog.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Poses the recorded series again with the same seeds and compares line by line. The test takes
// generator, limit and seed from the first three columns of the recording, Posed picks the probe
// class that fits the generator, and the probe's Line supplies the last three columns. A probe
// makes GenerateExercise callable and reads the dialog's texts and solution. The two that have no
// first line of text begin with a tab, which keeps the columns aligned.
class NumberProbe : public LearnDialog
{
public:
    using LearnDialog::GenerateExercise;
    using LearnDialog::LearnDialog;
    QString Line() const { return QStringLiteral("\t") + ExerciseText + u'\t' + QString::number(Solution); }
};

class ComparisonProbe : public LearEqualDialog
{
public:
    using LearEqualDialog::GenerateExercise;
    using LearEqualDialog::LearEqualDialog;
    QString Line() const { return QStringLiteral("\t") + DisplayText + u'\t' + QString::number(Solution); }
};

class UnknownsProbe : public Learn2LDialog
{
public:
    using Learn2LDialog::GenerateExercise;
    using Learn2LDialog::Learn2LDialog;
    QString Line() const { return FirstLineText + u'\t' + ExerciseText + u'\t' + QString::number(Solution); }
};

template <class Probe>
QStringList Posed(GeneratorHarness &harness, qint16 generator, qint16 limit, unsigned seed)
{
    Probe dialog(QStringLiteral("pimo.bmp"), 3315, limit, 5, generator, &harness.settings, nullptr);
    // Seeds after the dialog is made, so that draws during its construction could not shift the
    // recorded sequence.
    win::srand(seed);
    QStringList lines;
    for (int i = 1; i <= 50; ++i) {
        dialog.GenerateExercise();
        // The probe's line is appended after the last arg, so a percent sign in an exercise cannot
        // be taken for a placeholder.
        lines << QStringLiteral("%1\t%2\t%3\t%4\t").arg(generator).arg(limit).arg(seed).arg(i) +
                     dialog.Line();
    }
    return lines;
}

// The order of the tests matters: 21 and above are comparisons, 15 to 20 have the extra first
// line, and what is left are the plain numbers.
QStringList Posed(GeneratorHarness &harness, qint16 generator, qint16 limit, unsigned seed)
{
    if (generator >= 21)
        return Posed<ComparisonProbe>(harness, generator, limit, seed);
    if (generator >= 15)
        return Posed<UnknownsProbe>(harness, generator, limit, seed);
    return Posed<NumberProbe>(harness, generator, limit, seed);
}

} // namespace

TEST(GoldenReplay, EveryGeneratorPosesWhatWasRecorded)
{
    QFile file(QStringLiteral(PIMO_SOURCE_DIR "/tests/exercises/golden-exercises.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Skipping empty parts drops the one after the final line break, which would otherwise count
    // as a recorded line.
    QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The first line names the columns.
    expected.removeFirst();

    GeneratorHarness harness;
    QStringList actual;
    QString previous;
    for (const QString &line : std::as_const(expected)) {
        const QStringList columns = line.split(u'\t');
        const QString series = columns.mid(0, 3).join(u'\t');
        // One call of Posed yields all 50 lines of a series, so the other lines of its block are
        // passed over. The recording must therefore keep each series together, in the order of its
        // draws.
        if (series == previous)
            continue;
        previous = series;
        actual << Posed(harness, qint16(columns[0].toInt()), qint16(columns[1].toInt()), columns[2].toUInt());
    }
    // Stops here if the lengths differ, as the loop indexes both lists by one counter.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "line " << i + 2;
}
