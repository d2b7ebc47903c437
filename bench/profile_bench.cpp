// SPDX-License-Identifier: GPL-3.0-or-later
// The profile functions on a file of 10 000 keys (ten sections of 1000), each against a baseline measured
// alongside it in the same run:
//   ReadString   GetPrivateProfileString of a key near the end of the file, and
//   ReadInt      GetPrivateProfileInt of the same key, both against what a reader without an index
//                does at the least: read the whole file with QFile, split it into lines with
//                QByteArray::split and find the key's line
//   ReadChanged  the same read right after another program changed the file, so that it is parsed
//                again, against the same baseline
//   WriteString  WritePrivateProfileString of one key, against QSaveFile writing the same file's bytes:
//                the least an atomic replacement of the file costs
#include "bench/BenchMain.h"
#include "platform/core/profile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSections = 10;
constexpr int kKeysPerSection = 1000;
const QString FileName = QStringLiteral("gross.ini");
const QString LastSection = QStringLiteral("Abschnitt%1").arg(kSections - 1);
// Near the end: the third key from the end of the last section.
const QString NearEnd = QStringLiteral("Schluessel%1").arg(kKeysPerSection - 3);

struct ProfileEnvironment
{
    QTemporaryDir Windows;
    QString Path;
    QByteArray Bytes;

    ProfileEnvironment()
    {
        qputenv("PIMO_WINDIR", Windows.path().toLocal8Bit());
        Path = Windows.path() + QLatin1Char('/') + FileName;
        for (int s = 0; s < kSections; ++s) {
            Bytes += "[Abschnitt" + QByteArray::number(s) + "]\r\n";
            for (int k = 0; k < kKeysPerSection; ++k)
                Bytes +=
                    "Schluessel" + QByteArray::number(k) + '=' + QByteArray::number(s * 1000 + k) + "\r\n";
            Bytes += "\r\n";
        }
        Write(Path, Bytes);
        // The profile trusts a file's time stamp once it is older than the clock's granularity.
        QThread::msleep(200);
    }

    static void Write(const QString &target, const QByteArray &content)
    {
        QSaveFile file(target);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
            file.commit();
        }
    }

    // The baseline reader: the whole file, its lines, the key's line.
    QByteArray PlainRead() const
    {
        QFile file(Path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> lines = file.readAll().split('\n');
        const QByteArray wanted = NearEnd.toLatin1() + '=';
        for (const QByteArray &line : lines) {
            if (line.startsWith(wanted))
                return line.sliced(wanted.size()).trimmed();
        }
        return {};
    }
};

// Runs work `batch` times and the baseline once per iteration, each in a row of its own so that neither
// finds its data pushed out of the caches by the other, and records the time of one of each.
template <class Work, class Baseline>
void compare(benchmark::State &state, const std::string &name, int batch, Work work, Baseline baseline)
{
    qint64 measured = 0;
    qint64 base = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        for (int i = 0; i < batch; ++i)
            work();
        const qint64 elapsed = timer.nsecsElapsed() / batch;
        timer.start();
        baseline();
        base += timer.nsecsElapsed();
        measured += elapsed;
        state.SetIterationTime(double(elapsed) / 1e9);
    }
    state.counters["ratio"] = base > 0 ? double(measured) / double(base) : 0;
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    BenchSummary::RecordTime(name, double(measured) / n, double(base) / n);
}

void ReadString(benchmark::State &state)
{
    ProfileEnvironment environment;
    QString value;
    compare(
        state, "profile read string (10 000 keys)", 100,
        [&] {
            win::GetPrivateProfileString(LastSection, NearEnd, QString(), value, 80, FileName);
            benchmark::DoNotOptimize(value);
        },
        [&] { benchmark::DoNotOptimize(environment.PlainRead()); });
    if (value != QStringLiteral("9997"))
        state.SkipWithError("the key near the end was not read");
}
// A fixed count: the baseline takes a millisecond per round.
BENCHMARK(ReadString)->UseManualTime()->Iterations(1000);

void ReadInt(benchmark::State &state)
{
    ProfileEnvironment environment;
    int value = 0;
    compare(
        state, "profile read int (10 000 keys)", 100,
        [&] { value = win::GetPrivateProfileInt(LastSection, NearEnd, -1, FileName); },
        [&] { benchmark::DoNotOptimize(environment.PlainRead()); });
    if (value != 9997)
        state.SkipWithError("the key near the end was not read");
}
BENCHMARK(ReadInt)->UseManualTime()->Iterations(1000);

void ReadChanged(benchmark::State &state)
{
    ProfileEnvironment environment;
    QString value;
    int round = 0;
    qint64 measured = 0;
    qint64 base = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        // Another program changes the file (the last line, so the key read stays as it is).
        state.PauseTiming();
        environment.Write(environment.Path, environment.Bytes + "; " + QByteArray::number(++round) + "\r\n");
        state.ResumeTiming();
        timer.start();
        win::GetPrivateProfileString(LastSection, NearEnd, QString(), value, 80, FileName);
        const qint64 elapsed = timer.nsecsElapsed();
        timer.start();
        benchmark::DoNotOptimize(environment.PlainRead());
        base += timer.nsecsElapsed();
        measured += elapsed;
        state.SetIterationTime(double(elapsed) / 1e9);
    }
    state.counters["ratio"] = base > 0 ? double(measured) / double(base) : 0;
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    BenchSummary::RecordTime("profile read after a change (10 000 keys)", double(measured) / n,
                             double(base) / n);
    if (value != QStringLiteral("9997"))
        state.SkipWithError("the key near the end was not read");
}
BENCHMARK(ReadChanged)->UseManualTime()->Iterations(100);

void WriteString(benchmark::State &state)
{
    ProfileEnvironment environment;
    int round = 0;
    compare(
        state, "profile write string (10 000 keys)", 1,
        [&] {
            if (!win::WritePrivateProfileString(LastSection, NearEnd, QString::number(++round), FileName))
                state.SkipWithError("the write failed");
        },
        [&] { environment.Write(environment.Path + QStringLiteral(".copy"), environment.Bytes); });
}
BENCHMARK(WriteString)->UseManualTime()->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}
