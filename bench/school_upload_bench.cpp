// SPDX-License-Identifier: GPL-3.0-or-later
// A class room uploading at once: 30 computers (threads, each with its own learning record and the real
// upload code), each playing 200 series of ten exercises as fast as it can against one PostgreSQL server
// of the benchmark's own; after every series the computer uploads what is pending, as Pimo does.
//   UploadRows     rows per second the server confirmed, against the baseline of the same threads
//                  writing the same rows with one plain transaction per series into tables without
//                  rights, row-level security or totals: what the server takes at the least.
//   UploadRowsChecked  the same upload into a database with the rules of a pupils' login (its computer,
//                  its series, its class, plausible values, rows per statement and minute), against one
//                  without those rules ("before"), in the same run: what the checks cost.
//   UploadLatency  one upload pass after a series (pending rows read, sent, committed, marked in the
//                  local record), median and 95th percentile over all series of all computers; the
//                  local save before it is shown beside it.
// At the end every row must be on the server exactly once.
#include "bench/BenchSummary.h"
#include "pgserver/SchoolTestServer.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"
#include "records/school/SchoolUploadWorker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kComputers = 30;
constexpr int kSeries = 200;
constexpr int kExercises = 10;
constexpr qint64 kRows = qint64(kComputers) * kSeries * (kExercises + 1);

SeriesRecord Series(int computer, int number)
{
    QList<recordfixture::Posed> posed;
    for (int i = 0; i < kExercises; ++i)
        posed.append(
            {"7 + 5 = ", 12, i % 4 ? ExerciseOutcome::FirstTry : ExerciseOutcome::AfterRetry, {"11", "12"}});
    const QString child =
        QUuid::createUuidV5(QUuid(), QStringLiteral("kind-%1").arg(computer)).toString(QUuid::WithoutBraces);
    return recordfixture::series(child, QStringLiteral("Kind %1").arg(computer), QStringLiteral("plus-20"),
                                 recordfixture::at(number / 100, number % 100), posed);
}

struct Run
{
    double Seconds = 0;
    std::vector<double> LatenciesMs;
    std::vector<double> SavesMs;
    std::atomic<int> Failures{0};
};

// The real thing: a record and an upload worker per computer, an upload after every series.
void Computers(const PgTestServer &server, const QString &database, Run &run)
{
    std::mutex lock;
    std::vector<std::thread> threads;
    QElapsedTimer wall;
    wall.start();
    for (int c = 0; c < kComputers; ++c) {
        threads.emplace_back([&, c] {
            QTemporaryDir dir;
            const QString file = dir.path() + QStringLiteral("/pimo.sqlite");
            RecordStore store(file);
            // The upload alone: no work plans fetched after each pass.
            SchoolUploadWorker worker({server.ConnectionString(QStringLiteral("raum"), database), file,
                                       QStringLiteral("pc-%1").arg(c), QStringLiteral("Klasse %1").arg(c % 5),
                                       QString()});
            QString problem;
            QObject::connect(&worker, &SchoolUploadWorker::PassDone,
                             [&problem](int, const QString &said) { problem = said; });
            std::vector<double> latencies;
            std::vector<double> saves;
            for (int s = 0; s < kSeries; ++s) {
                const SeriesRecord series = Series(c, s);
                QElapsedTimer timer;
                timer.start();
                if (!store.Save(series))
                    ++run.Failures;
                saves.push_back(double(timer.nsecsElapsed()) / 1e6);
                timer.restart();
                worker.Upload();
                if (!problem.isEmpty())
                    ++run.Failures;
                latencies.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            const std::lock_guard<std::mutex> guard(lock);
            run.LatenciesMs.insert(run.LatenciesMs.end(), latencies.begin(), latencies.end());
            run.SavesMs.insert(run.SavesMs.end(), saves.begin(), saves.end());
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    run.Seconds = double(wall.nsecsElapsed()) / 1e9;
}

// The baseline: the same rows, one transaction per series, straight into plain tables.
double PlainInserts(const PgTestServer &server)
{
    std::vector<std::thread> threads;
    QElapsedTimer wall;
    wall.start();
    for (int c = 0; c < kComputers; ++c) {
        threads.emplace_back([&, c] {
            SchoolConnection connection;
            if (!connection.Open(server.ConnectionString(QStringLiteral("pimo_super")), 0).Ok())
                return;
            QSqlDatabase db = connection.Database();
            for (int s = 0; s < kSeries; ++s) {
                const SeriesRecord series = Series(c, s);
                db.transaction();
                QSqlQuery insert(db);
                insert.prepare(QStringLiteral("INSERT INTO plain.series VALUES (?, ?, ?)"));
                insert.addBindValue(series.Id);
                insert.addBindValue(series.ChildName);
                insert.addBindValue(series.Kind);
                insert.exec();
                QString values;
                for (int e = 0; e < kExercises; ++e)
                    values += QStringLiteral("%1(?, ?, ?, ?)").arg(e ? QStringLiteral(",") : QString());
                QSqlQuery exercises(db);
                exercises.prepare(QStringLiteral("INSERT INTO plain.exercise VALUES ") + values);
                for (const ExerciseRecord &exercise : series.Exercises) {
                    exercises.addBindValue(exercise.Id);
                    exercises.addBindValue(series.Id);
                    exercises.addBindValue(exercise.Text);
                    exercises.addBindValue(outcome::storedName(exercise.Outcome));
                }
                exercises.exec();
                db.commit();
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return double(wall.nsecsElapsed()) / 1e9;
}

// A second database of the server's, with the school schema set up by the superuser.
bool Migrated(const PgTestServer &server, const QString &database)
{
    SchoolConnection owner;
    if (!owner.Open(server.ConnectionString(QStringLiteral("pimo_super"), database), 0).Ok())
        return false;
    QSqlDatabase db = owner.Database();
    int from = 0;
    return SchoolSchema::Migrate(db, from).Ok();
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    SchoolTestServer server;
    if (!server.StartWithSchema() ||
        !server.AddLogin(QStringLiteral("raum"), QStringLiteral("IN ROLE pimo_schueler")) ||
        !server
             .SuperuserSql(
                 QStringLiteral("CREATE SCHEMA plain; "
                                "CREATE TABLE plain.series (id uuid PRIMARY KEY, child text, kind text); "
                                "CREATE TABLE plain.exercise (id uuid PRIMARY KEY, series_id uuid, "
                                "text text, outcome text)"))
             .isEmpty()) {
        std::fprintf(stderr, "the school database could not be set up\n");
        return 1;
    }

    // A class room of 30 computers on one login sends far more a minute than the rule allows a login;
    // the rule still runs, with a figure the benchmark does not reach. "vorher": the same schema without
    // the rules for pupils' logins.
    if (!server.SuperuserSql(QStringLiteral("UPDATE pimo.limits SET rows_per_minute = 1000000000"))
             .isEmpty() ||
        !server.SuperuserSql(QStringLiteral("CREATE DATABASE vorher"), QStringLiteral("postgres"))
             .isEmpty() ||
        !Migrated(server, QStringLiteral("vorher")) ||
        !server
             .SuperuserSql(
                 QStringLiteral(
                     "DROP TRIGGER check_added ON pimo.children; DROP TRIGGER check_added ON pimo.series; "
                     "DROP TRIGGER check_added ON pimo.exercise; "
                     "ALTER TABLE pimo.children DROP CONSTRAINT children_texts; "
                     "ALTER TABLE pimo.series DROP CONSTRAINT series_count, DROP CONSTRAINT series_right, "
                     "DROP CONSTRAINT series_texts; ALTER TABLE pimo.exercise DROP CONSTRAINT exercise_seq, "
                     "DROP CONSTRAINT exercise_texts, DROP CONSTRAINT exercise_answers, "
                     "DROP CONSTRAINT exercise_figures"),
                 QStringLiteral("vorher"))
             .isEmpty()) {
        std::fprintf(stderr, "the database without the rules could not be set up\n");
        return 1;
    }

    Run before;
    Computers(server, QStringLiteral("vorher"), before);
    Run run;
    Computers(server, QStringLiteral("pimo"), run);
    const double baselineSeconds = PlainInserts(server);

    const qint64 series =
        server.SuperuserValue(QStringLiteral("SELECT count(*) FROM pimo.series")).toLongLong();
    const qint64 exercises =
        server.SuperuserValue(QStringLiteral("SELECT count(*) FROM pimo.exercise")).toLongLong();
    const bool once =
        series == qint64(kComputers) * kSeries && exercises == qint64(kComputers) * kSeries * kExercises;
    std::printf("%d computers x %d series x %d exercises: %lld series and %lld exercises on the server (%s), "
                "%d failed saves or passes\n",
                kComputers, kSeries, kExercises, series, exercises, once ? "each once" : "NOT each once",
                run.Failures.load());
    std::printf("UploadRows: %.0f rows/s in %.1f s, baseline %.0f rows/s\n", double(kRows) / run.Seconds,
                run.Seconds, double(kRows) / baselineSeconds);
    BenchSummary::RecordRate("UploadRows", double(kRows) / run.Seconds, double(kRows) / baselineSeconds);
    std::printf("UploadRowsChecked: %.0f rows/s with the rules of a pupils' login, %.0f rows/s without\n",
                double(kRows) / run.Seconds, double(kRows) / before.Seconds);
    BenchSummary::RecordRate("UploadRowsChecked", double(kRows) / run.Seconds,
                             double(kRows) / before.Seconds);
    std::printf(
        "UploadLatency: p50 %.1f ms, p95 %.1f ms (one upload pass: pending rows read, sent, confirmed "
        "and marked); local save of the series p50 %.1f ms, p95 %.1f ms\n",
        Percentile(run.LatenciesMs, 0.5), Percentile(run.LatenciesMs, 0.95), Percentile(run.SavesMs, 0.5),
        Percentile(run.SavesMs, 0.95));
    BenchSummary::Print();
    return once && run.Failures == 0 && before.Failures == 0 ? 0 : 1;
}
