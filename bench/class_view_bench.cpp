// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's class view on a school database of 1 000 000 exercises (100 000 series of ten, 600
// children in 20 classes, 30 computers) on a PostgreSQL server of the benchmark's own:
//   ClassViewOpen  constructing the view, reading every figure through a teachers' login and showing it,
//                  against one query that joins every exercise to its series and counts them: the least
//                  that any figure per child costs.
#include "bench/BenchMain.h"
#include "pgserver/SchoolTestServer.h"
#include "records/school/SchoolConnection.h"
#include "records/school/ui/ClassView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kExercises = 1000000;

const char *const Generate = R"(
INSERT INTO pimo.children (id, name, class)
SELECT md5('c' || i)::uuid, 'Kind ' || i, 'Klasse ' || (i % 20) FROM generate_series(1, 600) i;
INSERT INTO pimo.series (id, child_id, child_name, class, computer, command, kind, title, "limit", started_at,
                         ended_at, count, right_count, rewarded, reward)
SELECT md5('s' || i)::uuid, md5('c' || (i % 600 + 1))::uuid, 'Kind ' || (i % 600 + 1),
       'Klasse ' || ((i % 600 + 1) % 20), 'pc' || (i % 30), 5000 + i % 34, 'art-' || (i % 34), 'Titel', 10,
       now() - i * interval '1 minute', now() - i * interval '1 minute' + interval '2 minutes', 10, 8, false, ''
FROM generate_series(1, %1 / 10) i;
INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, outcome, retries, seconds)
SELECT md5('e' || i)::uuid, md5('s' || (i / 10 + 1))::uuid, i % 10 + 1, now(), (i % 10) || ' + ' || (i % 7) || ' = ',
       '["1"]', ((i % 10) + (i % 7))::text,
       (ARRAY['first_try', 'first_try', 'first_try', 'after_retry', 'solution_shown'])[i % 5 + 1], i % 2, 3.5
FROM generate_series(0, %1 - 1) i;
INSERT INTO pimo.computers (name, class, uploaded_by, last_upload, rows_uploaded)
SELECT 'pc' || i, 'Klasse ' || (i % 20), 'raum', now(), %1 / 30 FROM generate_series(0, 29) i;
ANALYZE;
)";

struct School
{
    SchoolTestServer server;
    bool ready = false;

    School()
    {
        if (!server.startWithSchema() || !server.addLogin(QStringLiteral("lehrerin"), QString()))
            return;
        const QString error = server.superuserSql(QString::fromUtf8(Generate).arg(kExercises) +
                                                  QStringLiteral("GRANT pimo_lehrer TO lehrerin;"));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return;
        }
        qputenv("PIMO_DATABASE", server.connectionString(QStringLiteral("lehrerin")).toUtf8());
        ready = true;
    }
};

School &school()
{
    static School instance;
    return instance;
}

double baselineNs()
{
    SchoolConnection connection;
    if (!connection.open(school().server.connectionString(QStringLiteral("lehrerin")), 0).ok())
        return 0;
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(connection.database());
    query.exec(
        QStringLiteral("SELECT count(*) FROM pimo.exercise e JOIN pimo.series s ON s.id = e.series_id"));
    query.next();
    return double(timer.nsecsElapsed());
}

void ClassViewOpen(benchmark::State &state)
{
    if (!school().ready) {
        state.SkipWithError("no school database");
        return;
    }
    double pimo = 0;
    double baseline = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ClassView view(nullptr, {});
        const bool loaded = view.load();
        view.show();
        QApplication::processEvents();
        const double ns = double(timer.nsecsElapsed());
        if (!loaded)
            state.SkipWithError("the view could not read the database");
        state.SetIterationTime(ns / 1e9);
        pimo = ns;
        baseline = baselineNs();
    }
    BenchSummary::RecordTime("ClassViewOpen (1 000 000 exercises)", pimo, baseline);
}
BENCHMARK(ClassViewOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksIn<QApplication>(argc, argv);
}
