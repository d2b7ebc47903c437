// SPDX-License-Identifier: GPL-3.0-or-later
// The progress view on generated records of 10 000, 100 000 and 1 000 000 exercises (three children and
// practice without a name, every kind, over the last half year), against a baseline measured in the same
// run:
//   ProgressViewShown/N  from the command until the view has painted itself, record read and charts
//                        built, against a plain dialog of the same size with a table of as many rows,
//                        run until it has painted itself; the counter "ms" is the view's own time
//   CsvExport/N          the whole record into a CSV file, against sqlite3 -csv writing the same rows
//                        and columns into a file; the counter "growth_mb" is how much the peak memory
//                        grew during the export
//   ProgressReportPdf    "Als PDF speichern..." of everybody's report on 100 000 exercises, against an A4
//                        PDF of as many plain lines of text as the report has rows; counters "ms" and
//                        "MB" (the file's size)
#include "bench/BenchDirectory.h"
#include "bench/BenchMain.h"
#include "records/CsvExport.h"
#include "records/RecordStore.h"
#include "records/ui/ProgressView.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// Record sizes are divided by this, and a remainder is dropped: 10 000 exercises make 1000 series,
// and so would 10 005. Keep the sizes given to GeneratedRecord::Of multiples of it.
constexpr int kPerSeries = 10;
// Series written per transaction while the record is made: its making is not what is measured.
constexpr int kSeriesPerWrite = 50;
// The generator and the views take the same fixed day, so the practice lies in the half year
// before the view's today on whatever day the benchmark runs.
const QDate kToday(2026, 12, 22);

// What a generated series takes over from its kind. ShortName is read as Latin-1 and Title as
// UTF-8, so an umlaut may stand only in Title.
struct Kind
{
    int Command;
    const char *ShortName;
    const char *Title;
};

// The number of entries is also the number of rows in the plain table that ProgressViewShown
// measures against.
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

// A record of so many exercises, written once for all benchmarks, in the benchmark's directory.
class GeneratedRecord
{
public:
    // The first call for a size writes the whole record, later calls return the same one, and it
    // stays until the program ends. Call it before a timer starts, or the making is measured too.
    static GeneratedRecord &Of(int exercises)
    {
        static std::map<int, std::unique_ptr<GeneratedRecord>> records;
        std::unique_ptr<GeneratedRecord> &record = records[exercises];
        // The constructor is private, which std::make_unique cannot reach, hence the plain new.
        if (!record)
            record.reset(new GeneratedRecord(exercises));
        return *record;
    }
    QString Path() const
    {
        // The size is part of the name, so records of different sizes lie side by side in the one
        // directory.
        return BenchDirectory().filePath(QStringLiteral("pimo-%1.sqlite").arg(Exercises));
    }
    QString Dir() const { return BenchDirectory().path(); }

private:
    explicit GeneratedRecord(int exercises) : Exercises(exercises)
    {
        // A fixed seed gives the same kinds, children, dates and outcomes in each run, so that
        // figures of two runs can be compared. Only the ids differ, as QUuid draws them on its
        // own.
        QRandomGenerator random(17);
        // The empty first entry is practice without a name; such a series gets an empty ChildId as
        // well.
        const QString children[] = {
            {}, QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cara")};
        RecordStore store(Path());
        for (int s = 0; s < exercises / kPerSeries; ++s) {
            const Kind &kind = kKinds[random.bounded(int(std::size(kKinds)))];
            const int child = random.bounded(4);
            SeriesRecord series;
            series.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            series.ChildId = children[child].isEmpty() ? QString() : QStringLiteral("id-") + children[child];
            series.ChildName = children[child];
            series.Command = kind.Command;
            series.Kind = QString::fromLatin1(kind.ShortName);
            series.Title = QString::fromUtf8(kind.Title);
            series.Limit = 10;
            // bounded(180) yields 0 to 179, so the days run from 26 June to 22 December 2026, each
            // series starting at 15:00 UTC.
            series.StartedAt = QDateTime(kToday.addDays(-random.bounded(180)), QTime(15, 0), Qt::UTC);
            series.Count = kPerSeries;
            for (int e = 1; e <= kPerSeries; ++e) {
                ExerciseRecord exercise;
                exercise.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                exercise.Seq = e;
                // Eight seconds apart: the tenth exercise is posed at second 80, before the series
                // ends at second 90.
                exercise.PosedAt = series.StartedAt.addSecs(e * 8);
                const int a = random.bounded(10), b = random.bounded(10);
                exercise.Text = QStringLiteral("%1 + %2 = ").arg(a).arg(b);
                exercise.Solution = QString::number(a + b);
                // Of the rolls 0 to 9, 0 to 6 are right at once, 7 and 8 after a retry, and 9 has
                // the solution shown: about 70, 20 and 10 percent.
                const int roll = random.bounded(10);
                exercise.Outcome = roll < 7   ? ExerciseOutcome::FirstTry
                                   : roll < 9 ? ExerciseOutcome::AfterRetry
                                              : ExerciseOutcome::SolutionShown;
                exercise.Retries = exercise.Outcome == ExerciseOutcome::AfterRetry ? 1 : 0;
                exercise.Answers = {QString::number(a + b)};
                // From 2.0 to 21.9 seconds in steps of a tenth.
                exercise.Seconds = 2 + random.bounded(200) / 10.0;
                // The comparison adds 1 or 0, so an exercise solved after a retry counts as right
                // too.
                series.RightCount += exercise.Outcome != ExerciseOutcome::SolutionShown;
                series.Exercises.append(exercise);
            }
            series.EndedAt = series.StartedAt.addSecs(90);
            store.Keep(series, {});
            // Checked after every 50 series, which is 500 exercises. A failure ends the program,
            // because figures from a partial record would mean nothing.
            if ((s + 1) % kSeriesPerWrite == 0 && !store.Retry())
                qFatal("the benchmark's record could not be written");
        }
        // Covers the last series when their number is no multiple of kSeriesPerWrite.
        if (!store.Retry())
            qFatal("the benchmark's record could not be written");
    }

    int Exercises;
};

// The peak memory of this process since the last reset, and a reset of it.
qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmHWM:   51200 kB" loses its label, is trimmed and split at the blank,
        // which leaves 51200.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}
void resetPeak()
{
    // Writing 5 here makes Linux set the peak back to the memory in use now. If the file cannot be
    // opened, the old peak stays and growth below it goes unseen.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Shows the dialog and paints it whole once.
qint64 untilPainted(QDialog &dialog)
{
    QElapsedTimer timer;
    timer.start();
    dialog.show();
    // repaint() paints before it returns, where update() would only queue the painting, so the
    // elapsed time includes it.
    dialog.repaint();
    return timer.nsecsElapsed();
}

void ProgressViewShown(benchmark::State &state)
{
    const int exercises = int(state.range(0));
    // Fetched ahead of the loop, so that making the record stays out of the figures.
    const QString path = GeneratedRecord::Of(exercises).Path();
    qint64 measured = 0, baseline = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RecordStore store(path, RecordStore::Access::ReadOnly);
        ProgressView view(store, QString(), nullptr, kToday);
        // Read before untilPainted starts its own timer, so the two spans add up without overlap.
        const qint64 built = timer.nsecsElapsed();
        const qint64 shown = built + untilPainted(view);
        measured += shown;
        // With UseManualTime the library reports only this figure, in seconds; the baseline
        // further down in the same round does not enter it.
        state.SetIterationTime(double(shown) / 1e9);

        timer.restart();
        QDialog plain;
        plain.resize(view.size());
        auto *table = new QTableWidget(int(std::size(kKinds)), 5, &plain);
        for (int row = 0; row < table->rowCount(); ++row)
            table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(kKinds[row].Title)));
        (new QVBoxLayout(&plain))->addWidget(table);
        baseline += timer.nsecsElapsed() + untilPainted(plain);
    }
    state.counters["ratio"] = baseline > 0 ? double(measured) / double(baseline) : 0;
    state.counters["ms"] = double(measured) / double(state.iterations()) / 1e6;
    BenchSummary::RecordTime("progress view of " + std::to_string(exercises) + " exercises shown",
                             double(measured) / state.iterations(), double(baseline) / state.iterations());
}
BENCHMARK(ProgressViewShown)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void ProgressReportPdf(benchmark::State &state)
{
    const QString path = GeneratedRecord::Of(100'000).Path();
    const QString pdf = QFileInfo(path).dir().filePath(QStringLiteral("lernstand.pdf"));
    RecordStore store(path, RecordStore::Access::ReadOnly);
    // Built once outside the loop: the figure is for saving alone, without reading the record.
    ProgressView view(store, QString(), nullptr, kToday);
    constexpr int kLines = 250;
    qint64 measured = 0, baseline = 0, bytes = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // SavePdf gives a true value on failure, as CsvExport::Write does below.
        if (view.SavePdf(pdf))
            qFatal("the report could not be saved");
        const qint64 saved = timer.nsecsElapsed();
        measured += saved;
        state.SetIterationTime(double(saved) / 1e9);
        bytes = QFileInfo(pdf).size();

        timer.restart();
        QByteArray plain;
        {
            // Leaving the block destroys painter, writer and buffer in that order, which finishes
            // the PDF before its time is taken.
            QBuffer buffer(&plain);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            // Set before the painter begins, since the line height and the page height below are
            // both counted in dots of this resolution.
            writer.setResolution(300);
            QPainter painter(&writer);
            const int line = painter.fontMetrics().height();
            int y = line;
            for (int i = 0; i < kLines; ++i, y += line) {
                // y is the text's baseline. A line that would come too close to the lower edge
                // goes to the top of a new page instead.
                if (y > painter.viewport().height() - line) {
                    writer.newPage();
                    y = line;
                }
                painter.drawText(
                    0, y,
                    QStringLiteral("%1 Plusaufgaben bis 10 %2 Aufgaben %3 %").arg(i).arg(i * 7).arg(i % 100));
            }
        }
        benchmark::DoNotOptimize(plain);
        baseline += timer.nsecsElapsed();
    }
    state.counters["ratio"] = baseline > 0 ? double(measured) / double(baseline) : 0;
    state.counters["ms"] = double(measured) / double(state.iterations()) / 1e6;
    state.counters["MB"] = double(bytes) / 1e6;
    BenchSummary::RecordTime("PDF report of 100000 exercises saved", double(measured) / state.iterations(),
                             double(baseline) / state.iterations());
}
BENCHMARK(ProgressReportPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void CsvExportOfTheRecord(benchmark::State &state)
{
    const int exercises = int(state.range(0));
    const GeneratedRecord &record = GeneratedRecord::Of(exercises);
    const QString csv = QDir(record.Dir()).filePath(QStringLiteral("export.csv"));
    // The same rows and columns, as the sqlite3 program writes them.
    const QString query = QStringLiteral(
        "SELECT s.child_name, s.child_id, s.id, s.command, s.kind, s.title, s.\"limit\", e.seq, e.posed_at, "
        "trim(e.text), e.answers, e.solution, e.outcome, e.retries, e.seconds, s.rewarded, s.reward "
        "FROM exercise e JOIN series s ON s.id = e.series_id ORDER BY e.ordinal");
    qint64 measured = 0, baseline = 0, growth = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        // Without the reset, an earlier and higher peak, such as one from making the record, would
        // hide what the export adds.
        resetPeak();
        const qint64 before = peakKb();
        timer.start();
        {
            // The block closes the store again, so opening and closing both count as part of the
            // export.
            RecordStore store(record.Path(), RecordStore::Access::ReadOnly);
            if (CsvExport::Write(store, RecordFilter::All(), csv))
                state.SkipWithError("the export failed");
        }
        const qint64 exported = timer.nsecsElapsed();
        // The largest growth of the rounds is kept, not their average. sqlite3 runs as a process
        // of its own and adds nothing to this peak.
        growth = std::max(growth, peakKb() - before);
        measured += exported;
        state.SetIterationTime(double(exported) / 1e9);

        QProcess sqlite;
        // The output goes straight into a file instead of through a pipe that this program would
        // have to read.
        sqlite.setStandardOutputFile(csv + QStringLiteral(".sqlite3"));
        timer.restart();
        sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-csv"), record.Path(), query});
        // Ten minutes instead of QProcess's default of 30 seconds, for the largest record. The
        // wait also fails when sqlite3 cannot be started.
        if (!sqlite.waitForFinished(600'000) || sqlite.exitCode() != 0)
            state.SkipWithError("sqlite3 -csv failed");
        baseline += timer.nsecsElapsed();
    }
    state.counters["ratio"] = baseline > 0 ? double(measured) / double(baseline) : 0;
    // peakKb counts in kB, so dividing by 1024 gives megabytes.
    state.counters["growth_mb"] = double(growth) / 1024;
    BenchSummary::RecordTime("CSV export of " + std::to_string(exercises) + " exercises to a file",
                             double(measured) / state.iterations(), double(baseline) / state.iterations());
    std::printf("CSV export of %d exercises: peak memory grew %.1f MB\n", exercises, double(growth) / 1024);
}
BENCHMARK(CsvExportOfTheRecord)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksIn<QApplication>(argc, argv);
}
