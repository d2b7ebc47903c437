// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's class view on a school database of 1 000 000 exercises (100 000 series of ten, 600
// children in 20 classes, 30 computers) on a PostgreSQL server of the benchmark's own:
//   ClassViewOpen  constructing the view, reading every figure through a teachers' login and showing it,
//                  against one query that joins every exercise to its series and counts them: the least
//                  that any figure per child costs.
//   ClassFactsShown  the class grids of "Auf einen Blick" (30 computers × 20 children): every class's facts
//                  read through a teachers' login and one class's grids painted, against reading that
//                  class's rows of the class totals and painting a plain table of as many cells.
//   ChildPageOpen  a child's page (every series with its exercises and answers, the most missed, the fact
//                  grids) through a teachers' login, against the one query that reads that child's
//                  exercises with their series.
#include "bench/BenchMain.h"
#include "pgserver/SchoolTestServer.h"
#include "records/FactFluency.h"
#include "records/school/ClassFacts.h"
#include "records/school/KindTexts.h"
#include "records/school/SchoolConnection.h"
#include "records/school/ui/ChildPage.h"
#include "records/school/ui/ClassView.h"
#include "records/ui/FactOverviewPage.h"
#include "worksheets/WorksheetKinds.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlQuery>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Replaces every %1 in Generate, so the numbers of exercises and series and each computer's
// uploaded rows grow together. Keep it a multiple of ten: the last exercise, i = 999999, belongs
// to series 999999 / 10 + 1 = 100000, the last one generated.
constexpr int kExercises = 1000000;

// Ids are md5 hashes of a letter and a number, so rows can refer to each other without a lookup:
// exercise 25 hashes to series 3 and gets seq 6. Each series has six first tries, two retries and
// two shown solutions, which matches its right_count of 8. ANALYZE gives the planner statistics
// right after the bulk load.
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
    SchoolTestServer Server;
    bool Ready = false;

    School()
    {
        if (!Server.StartWithLogins(QString::fromUtf8(Generate).arg(kExercises)))
            return;
        qputenv("PIMO_DATABASE", Server.ConnectionString(QStringLiteral("meier")).toUtf8());
        Ready = true;
    }
};

// The server starts at the first call, which ClassViewOpen makes before its timed loop, and lives
// until the program exits.
School &school()
{
    static School instance;
    return instance;
}

// A query on the teachers' login with every row read, the floor below each window's reading.
double queryNs(const QString &sql)
{
    SchoolConnection connection;
    if (!connection.Open(school().Server.ConnectionString(QStringLiteral("meier")), 0).Ok())
        return 0;
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(connection.Database());
    query.exec(sql);
    while (query.next()) {
    }
    return double(timer.nsecsElapsed());
}

double baselineNs()
{
    return queryNs(
        QStringLiteral("SELECT count(*) FROM pimo.exercise e JOIN pimo.series s ON s.id = e.series_id"));
}

void ClassViewOpen(benchmark::State &state)
{
    if (!school().Ready) {
        state.SkipWithError("no school database");
        return;
    }
    double pimo = 0;
    double baseline = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ClassView view(nullptr, {});
        bool loaded = false;
        QEventLoop waiting;
        QObject::connect(&view, &ClassView::LoadFinished, &waiting, [&](bool ok) {
            loaded = ok;
            waiting.quit();
        });
        view.Load();
        waiting.exec();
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

double classFloorNs()
{
    const double read = queryNs(QStringLiteral(
        "SELECT child_name, kind, exercises FROM pimo.child_kind_totals WHERE class = 'Klasse 1'"));
    QElapsedTimer timer;
    timer.start();
    QWidget plain;
    plain.resize(1000, 700);
    auto *table = new QTableWidget(60, 21, &plain);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1 %").arg(row + column)));
    }
    (new QVBoxLayout(&plain))->addWidget(table);
    plain.show();
    plain.repaint();
    return read + double(timer.nsecsElapsed());
}

void ClassFactsShown(benchmark::State &state)
{
    if (!school().Ready) {
        state.SkipWithError("no school database");
        return;
    }
    double pimo = 0;
    double baseline = 0;
    for (auto _ : state) {
        SchoolConnection connection;
        if (!connection.Open(school().Server.ConnectionString(QStringLiteral("meier")), 0).Ok()) {
            state.SkipWithError("no teachers' login");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        ClassFacts facts;
        QSqlDatabase db = connection.Database();
        if (!facts.Load(db, FactFluency::SureSeconds()).Ok())
            state.SkipWithError("the facts could not be read");
        FactOverviewPage page;
        page.resize(1000, 700);
        page.Show(facts.Overview(QStringLiteral("Klasse 1")), false);
        page.show();
        page.repaint();
        const double ns = double(timer.nsecsElapsed());
        state.SetIterationTime(ns / 1e9);
        pimo += ns;
        baseline += classFloorNs();
    }
    BenchSummary::RecordTime("ClassFactsShown (30 computers x 20 children)",
                             pimo / double(state.iterations()), baseline / double(state.iterations()));
}
BENCHMARK(ClassFactsShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor of a child's page: the child's exercises with their series in one query, no more.
double childFloorNs()
{
    return queryNs(
        QStringLiteral("SELECT e.text, e.answers::text, e.solution, e.outcome FROM pimo.exercise e JOIN "
                       "pimo.series s ON s.id = e.series_id WHERE s.child_id = md5('c1')::uuid"));
}

void ChildPageOpen(benchmark::State &state)
{
    if (!school().Ready) {
        state.SkipWithError("no school database");
        return;
    }
    double pimo = 0;
    double baseline = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ChildPage page(nullptr, QStringLiteral("Klasse 1"),
                       QUuid::fromRfc4122(QCryptographicHash::hash("c1", QCryptographicHash::Md5))
                           .toString(QUuid::WithoutBraces),
                       QStringLiteral("Kind 1"), KindTexts(WorksheetKinds::MenuNames()), {});
        bool loaded = false;
        QEventLoop waiting;
        QObject::connect(&page, &ChildPage::Loaded, &waiting, [&](bool ok) {
            loaded = ok;
            waiting.quit();
        });
        page.Load();
        waiting.exec();
        if (!loaded)
            state.SkipWithError("the page could not read the database");
        page.show();
        QApplication::processEvents();
        const double ns = double(timer.nsecsElapsed());
        state.SetIterationTime(ns / 1e9);
        pimo += ns;
        baseline += childFloorNs();
    }
    BenchSummary::RecordTime("ChildPageOpen (1 000 000 exercises, one child's ~1 700)",
                             pimo / double(state.iterations()), baseline / double(state.iterations()));
}
BENCHMARK(ChildPageOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksIn<QApplication>(argc, argv);
}
