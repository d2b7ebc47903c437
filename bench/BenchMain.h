// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchSummary.h"

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

// The main of an in-process benchmark: Google Benchmark's runs, then the one-line summaries.
inline int RunBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchSummary::Print();
    return 0;
}

// The same inside an application object of type App, on the offscreen platform unless another is set, so
// that benchmarks of windows and pictures need no display.
template <class App> int RunBenchmarksIn(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App application(argc, argv);
    return RunBenchmarks(argc, argv);
}
