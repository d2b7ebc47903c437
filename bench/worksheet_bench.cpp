// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet of 100 exercises (drawn, laid out, with its answer key, as PDF bytes), against a baseline
// measured in the same run: a PDF of the same pages with 200 lines of ready-made text and nothing laid out.
// The sheet should take well under 200 ms.
//   Worksheet/<kind>   the whole sheet of that kind
#include "bench/BenchMain.h"
#include "exercises/core/ExerciseKinds.h"
#include "worksheets/WorksheetBuilder.h"
#include "worksheets/WorksheetLayout.h"
#include "worksheets/WorksheetPdf.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

const char *const kKinds[] = {"plus-10", "plus-two-unknowns", "compare-two-sums"};

// Eight pages: about as many as a sheet of 100 with its key has.
qint64 timeBaseline()
{
    constexpr int pages = 8;
    QElapsedTimer timer;
    timer.start();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageLayout(WorksheetLayout::PageLayout());
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 18));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        for (int line = 0; line < 200 / pages; ++line)
            painter.drawText(QPointF(300, 300 + line * 100),
                             QStringLiteral("%1. %2 + %3 =").arg(line).arg(line % 9).arg(3));
    }
    painter.end();
    benchmark::DoNotOptimize(bytes.size());
    return timer.nsecsElapsed();
}

void Worksheet(benchmark::State &state)
{
    const char *kind = kKinds[state.range(0)];
    WorksheetRequest request;
    request.Kind = ExerciseKinds::ByName(QString::fromLatin1(kind));
    request.Count = WorksheetRequest::MaxCount;
    request.FontFamily = QStringLiteral("Arial");
    qint64 measured = 0;
    qint64 baseline = 0;
    for (auto _ : state) {
        request.Seed = quint32(state.iterations());
        QElapsedTimer timer;
        timer.start();
        const ::Worksheet sheet = WorksheetBuilder::Build(request);
        const std::optional<QByteArray> pdf = WorksheetPdf::Render(sheet);
        const qint64 made = timer.nsecsElapsed();
        benchmark::DoNotOptimize(pdf);
        measured += made;
        baseline += timeBaseline();
        state.SetIterationTime(double(made) / 1e9);
    }
    state.counters["ratio"] = baseline > 0 ? double(measured) / double(baseline) : 0;
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    BenchSummary::RecordTime(std::string("worksheet of 100, ") + kind, double(measured) / n,
                             double(baseline) / n);
}
BENCHMARK(Worksheet)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksIn<QGuiApplication>(argc, argv);
}
