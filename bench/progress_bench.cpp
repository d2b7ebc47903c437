// SPDX-License-Identifier: GPL-3.0-or-later
// The progress view on a generated record of 100 000 exercises (three children and practice without a
// name, every kind, over the last half year), against a baseline measured in the same run:
//   ProgressViewShown    from the command until the view has painted itself, record read and charts
//                        built, against a plain dialog of the same size with a table of as many rows,
//                        run until it has painted itself
//   CsvExport            the whole record as a CSV table in memory, against formatting as many lines
#include "bench/BenchDirectory.h"
#include "bench/BenchMain.h"
#include "records/CsvExport.h"
#include "records/RecordStore.h"
#include "records/ui/ProgressView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kExercises = 100'000;
constexpr int kPerSeries = 10;
const QDate kToday(2026, 12, 22);

struct Kind
{
    int command;
    const char *kind;
    const char *title;
};

constexpr Kind kKinds[] = {
    {5034, "plus-6", "Plusaufgaben bis 6"},
    {5033, "plus-10", "Plusaufgaben bis 10"},
    {5026, "plus-lang-10", "Große Plusaufgaben < 10"},
    {5020, "minus-6", "Minusaufgaben bis 6"},
    {5019, "minus-10", "Minusaufgaben bis 10"},
    {5017, "vorgaenger-10", "Vorgänger bis 10"},
    {5006, "vergleich-10", "Zwei Zahlen kleiner 10"},
    {5002, "zwei-summen", "Zwei Summen"},
};

// The record, written once for all benchmarks; on a RAM disk when there is one, as its thousands of
// transactions are not what is measured.
class GeneratedRecord
{
public:
    static GeneratedRecord &instance()
    {
        static GeneratedRecord record;
        return record;
    }
    QString path() const { return BenchDirectory().filePath(QStringLiteral("pimo.sqlite")); }

private:
    GeneratedRecord()
    {
        QRandomGenerator random(17);
        const QString children[] = {
            {}, QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cara")};
        RecordStore store(path());
        for (int s = 0; s < kExercises / kPerSeries; ++s) {
            const Kind &kind = kKinds[random.bounded(int(std::size(kKinds)))];
            const int child = random.bounded(4);
            SeriesRecord series;
            series.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            series.childId = children[child].isEmpty() ? QString() : QStringLiteral("id-") + children[child];
            series.childName = children[child];
            series.command = kind.command;
            series.kind = QString::fromLatin1(kind.kind);
            series.title = QString::fromUtf8(kind.title);
            series.limit = 10;
            series.startedAt = QDateTime(kToday.addDays(-random.bounded(180)), QTime(15, 0), Qt::UTC);
            series.count = kPerSeries;
            for (int e = 1; e <= kPerSeries; ++e) {
                ExerciseRecord exercise;
                exercise.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                exercise.seq = e;
                exercise.posedAt = series.startedAt.addSecs(e * 8);
                const int a = random.bounded(10), b = random.bounded(10);
                exercise.text = QStringLiteral("%1 + %2 = ").arg(a).arg(b);
                exercise.solution = QString::number(a + b);
                const int roll = random.bounded(10);
                exercise.outcome = roll < 7   ? ExerciseOutcome::FirstTry
                                   : roll < 9 ? ExerciseOutcome::AfterRetry
                                              : ExerciseOutcome::SolutionShown;
                exercise.retries = exercise.outcome == ExerciseOutcome::AfterRetry ? 1 : 0;
                exercise.answers = {QString::number(a + b)};
                exercise.seconds = 2 + random.bounded(200) / 10.0;
                series.rightCount += exercise.outcome != ExerciseOutcome::SolutionShown;
                series.exercises.append(exercise);
            }
            series.endedAt = series.startedAt.addSecs(90);
            if (!store.Save(series))
                qFatal("the benchmark's record could not be written");
        }
    }
};

// Shows the dialog and paints it whole once.
qint64 untilPainted(QDialog &dialog)
{
    QElapsedTimer timer;
    timer.start();
    dialog.show();
    dialog.repaint();
    return timer.nsecsElapsed();
}

void ProgressViewShown(benchmark::State &state)
{
    const QString path = GeneratedRecord::instance().path();
    qint64 measured = 0, baseline = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RecordStore store(path, RecordStore::Access::ReadOnly);
        ProgressView view(store, QString(), nullptr, kToday);
        const qint64 built = timer.nsecsElapsed();
        const qint64 shown = built + untilPainted(view);
        measured += shown;
        state.SetIterationTime(double(shown) / 1e9);

        timer.restart();
        QDialog plain;
        plain.resize(view.size());
        auto *table = new QTableWidget(int(std::size(kKinds)), 5, &plain);
        for (int row = 0; row < table->rowCount(); ++row)
            table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(kKinds[row].title)));
        (new QVBoxLayout(&plain))->addWidget(table);
        baseline += timer.nsecsElapsed() + untilPainted(plain);
    }
    state.counters["ratio"] = baseline > 0 ? double(measured) / double(baseline) : 0;
    state.counters["ms"] = double(measured) / double(state.iterations()) / 1e6;
    BenchSummary::RecordTime("progress view of 100000 exercises shown", double(measured) / state.iterations(),
                             double(baseline) / state.iterations());
}
BENCHMARK(ProgressViewShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void CsvExportOfTheRecord(benchmark::State &state)
{
    const QString path = GeneratedRecord::instance().path();
    qint64 measured = 0, baseline = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RecordStore store(path, RecordStore::Access::ReadOnly);
        benchmark::DoNotOptimize(CsvExport::Table(store, RecordFilter::all()));
        const qint64 exported = timer.nsecsElapsed();
        measured += exported;
        state.SetIterationTime(double(exported) / 1e9);
        timer.restart();
        QByteArray lines;
        for (int i = 0; i < kExercises; ++i)
            lines += QStringLiteral("%1;%2 + %3 = ;%4\r\n").arg(i).arg(i & 7).arg(i & 3).arg(i & 15).toUtf8();
        benchmark::DoNotOptimize(lines);
        baseline += timer.nsecsElapsed();
    }
    state.counters["ratio"] = baseline > 0 ? double(measured) / double(baseline) : 0;
    BenchSummary::RecordTime("CSV export of 100000 exercises", double(measured) / state.iterations(),
                             double(baseline) / state.iterations());
}
BENCHMARK(CsvExportOfTheRecord)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksIn<QApplication>(argc, argv);
}
