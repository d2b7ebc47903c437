// SPDX-License-Identifier: GPL-3.0-or-later
// "Auf einen Blick" on a record of 1 000 000 exercises (100 000 series of ten, four children, sums,
// differences, times and divisions besides long exercises and comparisons), against a floor measured in
// the same run:
//   FactTabShown  from opening the record until the tab with the child's grids has painted itself,
//                 against a plain page with a table of as many cells, run until it has painted itself
#include "bench/BenchDirectory.h"
#include "bench/BenchMain.h"
#include "records/FactFluency.h"
#include "records/FactOverview.h"
#include "records/FactTable.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "records/ui/FactOverviewPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kExercises = 1'000'000;

// Series of four children in turn; each exercise a sum, difference, product or quotient of the tables,
// or now and then a long exercise or a comparison, which are no facts.
const char *const kGenerate[] = {
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
    "INSERT INTO series (id, child_id, child_name, command, kind, title, \"limit\", started_at, ended_at, "
    "count, "
    "right_count, rewarded) SELECT 's' || i, 'id-' || (i % 4), 'Kind ' || (i % 4), 5033, 'plus-20', 'Plus', "
    "20, "
    "strftime('%Y-%m-%dT%H:%M:%SZ', '2026-01-01', '+' || i || ' minutes'), "
    "strftime('%Y-%m-%dT%H:%M:%SZ', '2026-01-01', '+' || i || ' minutes'), 10, 8, 0 FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999) "
    "INSERT INTO exercise (id, series_id, seq, posed_at, text, answers, solution, outcome, retries, seconds) "
    "SELECT 'e' || i, 's' || (i / 10), i % 10 + 1, "
    "strftime('%Y-%m-%dT%H:%M:%SZ', '2026-01-01', '+' || (i * 6) || ' seconds'), "
    "CASE i % 6 WHEN 0 THEN (x % 11) || ' + ' || (y % 11) || ' = ' "
    "WHEN 1 THEN (x % 21) || ' - ' || (y % (x % 21 + 1)) || ' = ' "
    "WHEN 2 THEN (x % 10 + 1) || ' · ' || (y % 10 + 1) || ' = ' "
    "WHEN 3 THEN ((x % 10 + 1) * (y % 10 + 1)) || ' : ' || (y % 10 + 1) || ' = ' "
    "WHEN 4 THEN '3+2+1 = ' ELSE '7 ? 3' END, '[]', '0', "
    "CASE WHEN x % 7 = 0 THEN 'after_retry' ELSE 'first_try' END, 0, 1 + (y % 5) "
    "FROM (SELECT i, abs(random() % 10000) AS x, abs(random() % 10000) AS y FROM n)",
};

class GeneratedRecord
{
public:
    static GeneratedRecord &Instance()
    {
        static GeneratedRecord record;
        return record;
    }
    QString Path() const { return BenchDirectory().filePath(QStringLiteral("pimo.sqlite")); }

private:
    GeneratedRecord()
    {
        {
            // The program makes the file and its tables; the rows come in bulk, then the facts of them
            // are counted as a file of the previous version would have them counted.
            RecordStore store(Path());
            if (!store.Save(recordfixture::series(QStringLiteral("id-0"), {}, QStringLiteral("plus-10"),
                                                  recordfixture::at(0),
                                                  {{"1 + 1 = ", 2, ExerciseOutcome::FirstTry, {"2"}}})))
                qFatal("the benchmark's record could not be made");
        }
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generate"));
            db.setDatabaseName(Path());
            bool made = db.open() && db.transaction();
            for (const char *statement : kGenerate)
                made = made && QSqlQuery(db).exec(QString::fromUtf8(statement));
            made = made && QSqlQuery(db).exec(QStringLiteral("DELETE FROM fact")) && FactTable::Fill(db) &&
                   db.commit();
            if (!made)
                qFatal("the benchmark's record could not be written");
        }
        QSqlDatabase::removeDatabase(QStringLiteral("generate"));
    }
};

qint64 untilPainted(QWidget &widget)
{
    QElapsedTimer timer;
    timer.start();
    widget.show();
    widget.repaint();
    return timer.nsecsElapsed();
}

void FactTabShown(benchmark::State &state)
{
    const QString path = GeneratedRecord::Instance().Path();
    qint64 measured = 0, baseline = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RecordStore store(path, RecordStore::Access::ReadOnly);
        FactOverviewPage page;
        page.resize(1000, 700);
        const FactTable::Facts facts = store.Facts(QStringLiteral("id-1"));
        if (facts.size() < 300)
            state.SkipWithError("the child's facts are missing from the generated record");
        page.Show(FactOverview::OfChild(facts, FactFluency::SureSeconds()), true);
        const qint64 shown = timer.nsecsElapsed() + untilPainted(page);
        measured += shown;
        state.SetIterationTime(double(shown) / 1e9);

        timer.restart();
        QWidget plain;
        plain.resize(page.size());
        // As many cells as the child's grids hold.
        auto *table = new QTableWidget(60, 21, &plain);
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column)
                table->setItem(row, column,
                               new QTableWidgetItem(QStringLiteral("%1 + %2").arg(row).arg(column)));
        }
        (new QVBoxLayout(&plain))->addWidget(table);
        baseline += timer.nsecsElapsed() + untilPainted(plain);
    }
    state.counters["ms"] = double(measured) / double(state.iterations()) / 1e6;
    BenchSummary::RecordTime("Auf einen Blick, record of 1000000 exercises",
                             double(measured) / state.iterations(), double(baseline) / state.iterations());
}
BENCHMARK(FactTabShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksIn<QApplication>(argc, argv);
}
