// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordStore.h"
#include "records/RecordFixture.h"
#include "records/RecordJournal.h"
#include "records/RecordSchema.h"
#include "support/TestDirectories.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace recordfixture;
using O = ExerciseOutcome;

namespace {

struct Visited
{
    QList<SeriesRecord> series;
    QList<ExerciseRecord> exercises;
};

Visited visit(RecordStore &store, const RecordFilter &filter = RecordFilter::all(), bool *complete = nullptr)
{
    Visited visited;
    const bool whole =
        store.VisitExercises(filter, [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
            visited.series.append(series);
            visited.exercises.append(exercise);
        });
    if (complete)
        *complete = whole;
    return visited;
}

// Runs a statement on the file through a connection of the test's own.
QVariant sql(const QString &path, const QString &statement)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement) && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
    return value;
}

class RecordStoreTest : public ::testing::Test
{
protected:
    QString path() const { return m_dirs.dataFile(QStringLiteral("pimo.sqlite")); }
    TestDirectories m_dirs;
    const SeriesRecord m_series =
        series(QStringLiteral("c1"), QStringLiteral("Anna"), QStringLiteral("plus-10"), at(0),
               {{"7 + 5 = ", 12, O::AfterRetry, {"11", "12"}},
                {"3 + 4 = ", 7, O::SolutionShown, {"8"}},
                {"2 + 2 = ", 4, O::FirstTry, {"4"}, 1.25}});
};

TEST_F(RecordStoreTest, SeriesAndExercisesComeBackAsStored)
{
    {
        RecordStore store(path());
        ASSERT_TRUE(store.Save(m_series));
    }
    EXPECT_EQ(RecordStore::DefaultPath(), path());
    RecordStore reader(path(), RecordStore::Access::ReadOnly);
    bool complete = false;
    const Visited visited = visit(reader, RecordFilter::all(), &complete);
    EXPECT_TRUE(complete);
    ASSERT_EQ(visited.exercises.size(), 3);
    const SeriesRecord &s = visited.series[0];
    EXPECT_EQ(s.id, m_series.id);
    EXPECT_EQ(s.childId, QStringLiteral("c1"));
    EXPECT_EQ(s.childName, QStringLiteral("Anna"));
    EXPECT_EQ(s.kind, QStringLiteral("plus-10"));
    EXPECT_EQ(s.startedAt, m_series.startedAt);
    EXPECT_EQ(s.rightCount, 2);
    EXPECT_FALSE(s.rewarded);
    for (int i = 0; i < 3; ++i) {
        const ExerciseRecord &got = visited.exercises[i];
        const ExerciseRecord &want = m_series.exercises[i];
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.seq, i + 1);
        EXPECT_EQ(got.posedAt, want.posedAt);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.answers, want.answers);
        EXPECT_EQ(got.outcome, want.outcome);
        EXPECT_EQ(got.retries, want.retries);
        EXPECT_DOUBLE_EQ(got.seconds, want.seconds);
    }
    EXPECT_EQ(sql(path(), QStringLiteral("PRAGMA user_version")).toInt(), RecordSchema::Current);
    EXPECT_EQ(sql(path(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // Times are UTC in ISO 8601, and nothing is confirmed by a server yet.
    EXPECT_EQ(sql(path(), QStringLiteral("SELECT started_at FROM series")).toString(),
              QStringLiteral("2026-12-01T09:00:00Z"));
    EXPECT_EQ(sql(path(), QStringLiteral("SELECT count(*) FROM exercise WHERE uploaded_at IS NULL")).toInt(),
              3);
    EXPECT_EQ(sql(path(), QStringLiteral("SELECT answers FROM exercise WHERE seq = 1")).toString(),
              QStringLiteral("[\"11\",\"12\"]"));
}

TEST_F(RecordStoreTest, FiltersSelectTheChild)
{
    RecordStore store(path());
    ASSERT_TRUE(store.Save(m_series));
    ASSERT_TRUE(
        store.Save(series({}, {}, QStringLiteral("plus-10"), at(1), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}})));
    ASSERT_TRUE(store.Save(series(QStringLiteral("c2"), QStringLiteral("Ben"), QStringLiteral("plus-10"),
                                  at(2), {{"1 + 2 = ", 3, O::FirstTry, {"3"}}})));
    struct Case
    {
        const char *name;
        RecordFilter filter;
        int exercises;
    };
    const Case cases[] = {
        {"all", RecordFilter::all(), 5},
        {"without a name", RecordFilter::noName(), 1},
        {"by id", RecordFilter::childId(QStringLiteral("c2")), 1},
        {"by stored name", RecordFilter::childName(QStringLiteral("Anna")), 3},
        {"unknown id", RecordFilter::childId(QStringLiteral("x")), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(visit(store, c.filter).exercises.size(), c.exercises) << c.name;
}

TEST_F(RecordStoreTest, BrokenFileIsKeptAndSeriesWaitInMemory)
{
    const QByteArray garbage(4096, 'x');
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    RecordStore store(path());
    EXPECT_FALSE(store.Save(m_series));
    EXPECT_EQ(store.Problem(), RecordState::Problem::Damaged);
    EXPECT_EQ(store.PendingSeries(), 1);
    bool complete = true;
    EXPECT_EQ(visit(store, RecordFilter::all(), &complete).exercises.size(), 3)
        << "this run's series are shown";
    EXPECT_FALSE(complete);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);

    // Once the file is repaired (here: moved away by the parent), the next series writes both.
    file.close();
    ASSERT_TRUE(QFile::remove(path()));
    const SeriesRecord next =
        series({}, {}, QStringLiteral("plus-10"), at(1), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}});
    EXPECT_TRUE(store.Save(next));
    EXPECT_EQ(store.PendingSeries(), 0);
    EXPECT_EQ(store.Problem(), RecordState::Problem::None);
    RecordStore reader(path(), RecordStore::Access::ReadOnly);
    EXPECT_EQ(visit(reader).exercises.size(), 4);
}

TEST_F(RecordStoreTest, NewerVersionIsOnlyRead)
{
    {
        RecordStore store(path());
        ASSERT_TRUE(store.Save(m_series));
    }
    sql(path(), QStringLiteral("PRAGMA user_version = 99"));
    RecordStore store(path());
    EXPECT_EQ(visit(store).exercises.size(), 3);
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_EQ(store.Problem(), RecordState::Problem::Newer);
    EXPECT_FALSE(
        store.Save(series({}, {}, QStringLiteral("plus-10"), at(1), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}})));
    EXPECT_EQ(sql(path(), QStringLiteral("SELECT count(*) FROM exercise")).toInt(), 3);
    EXPECT_EQ(sql(path(), QStringLiteral("PRAGMA user_version")).toInt(), 99);
}

TEST_F(RecordStoreTest, FifoIsNeverOpened)
{
    ASSERT_EQ(::mkfifo(path().toLocal8Bit().constData(), 0600), 0);
    RecordStore store(path());
    // Opening a FIFO would block until a writer came; the store refuses it at once.
    EXPECT_FALSE(store.Save(m_series));
    EXPECT_EQ(store.Problem(), RecordState::Problem::Damaged);
}

TEST_F(RecordStoreTest, CardsAreReplacedPerChildAndKind)
{
    const LeitnerCard card{QStringLiteral("7 + 5 = "),    QStringLiteral("12"), 1, m_series.id, at(0),
                           QStringLiteral("{\"kind\":0}")};
    const LeitnerCard other{QStringLiteral("3 + 4 = "), QStringLiteral("7"), 2, m_series.id, at(0), {}};
    {
        RecordStore store(path());
        ASSERT_TRUE(store.Save(m_series, {card, other}));
        const SeriesRecord later =
            series(QStringLiteral("c1"), QStringLiteral("Anna"), QStringLiteral("plus-10"), at(1),
                   {{"1 + 1 = ", 2, O::FirstTry, {"2"}}});
        ASSERT_TRUE(store.Save(later, {other}));
    }
    RecordStore store(path());
    EXPECT_EQ(store.Cards(QStringLiteral("c1"), QStringLiteral("plus-10")), QList<LeitnerCard>{other});
    EXPECT_TRUE(store.Cards(QStringLiteral("c1"), QStringLiteral("minus-10")).isEmpty());
    EXPECT_TRUE(store.Cards({}, QStringLiteral("plus-10")).isEmpty());
}

} // namespace

namespace {

// Counts of the file's rows, read by a connection of the test's own.
int rows(const QString &path, const QString &condition)
{
    return sql(path, QStringLiteral("SELECT count(*) FROM ") + condition).toInt();
}

} // namespace

// A series is written as it is played: open with each exercise answered, ended once. A later writer
// closes what an earlier one left open as broken off, keeps its exercises, and never reopens an ended one.
TEST_F(RecordStoreTest, OpenSeriesGrowAndAreClosedAsBrokenOffByTheNextWriter)
{
    SeriesRecord played = m_series;
    const QList<ExerciseRecord> all = played.exercises;
    played.state = SeriesRecord::State::Open;
    played.rightCount = 0;
    SeriesRecord ended = played;
    {
        RecordStore first(path());
        for (const ExerciseRecord &exercise : all) {
            played.exercises = {exercise};
            played.rightCount += 1;
            ASSERT_TRUE(first.Save(played));
        }
        ended.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        ended.state = SeriesRecord::State::Ended;
        for (ExerciseRecord &exercise : ended.exercises)
            exercise.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        ASSERT_TRUE(first.Save(ended));
        EXPECT_TRUE(first.WroteClosedSeries());
        // The writer of this run never closes its own open series.
        ASSERT_TRUE(first.Save(played));
        EXPECT_FALSE(first.WroteClosedSeries());
    }
    EXPECT_EQ(rows(path(), QStringLiteral("series WHERE state = 'open'")), 1);
    EXPECT_EQ(rows(path(), QStringLiteral("exercise")), 6);
    EXPECT_EQ(
        sql(path(), QStringLiteral("SELECT right_count FROM series WHERE id = '%1'").arg(played.id)).toInt(),
        3);

    RecordStore next(path());
    ASSERT_TRUE(next.Retry());
    EXPECT_TRUE(next.WroteClosedSeries()) << "a series closed now may go up to a school";
    EXPECT_EQ(rows(path(), QStringLiteral("series WHERE state = 'broken_off'")), 1);
    EXPECT_EQ(rows(path(), QStringLiteral("exercise")), 6);
    SeriesRecord late = ended;
    late.state = SeriesRecord::State::Open;
    late.rightCount = 0;
    late.exercises.clear();
    ASSERT_TRUE(next.Save(late));
    EXPECT_EQ(
        sql(path(), QStringLiteral("SELECT state || right_count FROM series WHERE id = '%1'").arg(ended.id))
            .toString(),
        QStringLiteral("ended%1").arg(ended.rightCount))
        << "an ended series never changes";
}

// What a writer could not write when it closed goes to the journal beside the file, and the next writer
// merges it before anything else, once, and removes it.
TEST_F(RecordStoreTest, JournalKeepsWhatCouldNotBeWrittenAndTheNextWriterMergesIt)
{
    const LeitnerCard card{QStringLiteral("7 + 5 = "), QStringLiteral("12"), 1, m_series.id, at(0), {}};
    {
        RecordStore blocked(path());
        ASSERT_TRUE(blocked.Save(
            series({}, {}, QStringLiteral("plus-10"), at(1), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}})));
        // Another program holds the file.
        QSqlDatabase lock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
        lock.setDatabaseName(path());
        ASSERT_TRUE(lock.open());
        QSqlQuery hold(lock);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        blocked.SetBusyTimeout(0);
        EXPECT_FALSE(blocked.Save(m_series, {card}));
        EXPECT_EQ(blocked.Problem(), RecordState::Problem::Locked);
        EXPECT_TRUE(blocked.KeepInJournal());
        hold.exec(QStringLiteral("ROLLBACK"));
        lock.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    const RecordJournal journal(path());
    ASSERT_TRUE(QFile::exists(journal.Path()));
    EXPECT_EQ(rows(path(), QStringLiteral("exercise")), 1);

    {
        RecordStore next(path());
        ASSERT_TRUE(next.Retry());
    }
    EXPECT_FALSE(QFile::exists(journal.Path()));
    EXPECT_EQ(rows(path(), QStringLiteral("exercise")), 4);
    RecordStore reader(path(), RecordStore::Access::ReadOnly);
    EXPECT_EQ(reader.Cards(QStringLiteral("c1"), QStringLiteral("plus-10")), QList<LeitnerCard>{card});
    const Visited visited = visit(reader);
    ASSERT_EQ(visited.exercises.size(), 4);
    EXPECT_EQ(visited.exercises[1].answers, (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
    EXPECT_EQ(visited.series[1].startedAt, m_series.startedAt);
}

TEST_F(RecordStoreTest, DamagedJournalIsPutAsideAndNothingElseChanges)
{
    const RecordJournal journal(path());
    {
        QFile file(journal.Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"format\":1,\"series\":[{\"id\":");
    }
    RecordStore store(path());
    ASSERT_TRUE(store.Save(m_series));
    EXPECT_FALSE(QFile::exists(journal.Path()));
    EXPECT_TRUE(QFile::exists(journal.Path() + QStringLiteral(".unlesbar")));
    EXPECT_EQ(rows(path(), QStringLiteral("exercise")), 3);
}

// Each kind of problem the file can have is told apart, as the parents' line names it.
TEST_F(RecordStoreTest, ProblemsAreToldApart)
{
    {
        RecordStore store(path());
        ASSERT_TRUE(store.Save(m_series));
        EXPECT_EQ(store.Problem(), RecordState::Problem::None);
    }
    QSqlDatabase lock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
    lock.setDatabaseName(path());
    ASSERT_TRUE(lock.open());
    QSqlQuery hold(lock);
    ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
    {
        RecordStore store(path());
        store.SetBusyTimeout(10);
        EXPECT_FALSE(store.Save(
            series({}, {}, QStringLiteral("plus-10"), at(1), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}})));
        EXPECT_EQ(store.Problem(), RecordState::Problem::Locked);
        hold.exec(QStringLiteral("ROLLBACK"));
        EXPECT_TRUE(store.Retry()) << "once the other program lets go";
        EXPECT_EQ(store.Problem(), RecordState::Problem::None);
    }
    lock.close();
    lock = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
}

TEST_F(RecordStoreTest, WithoutTheSqliteDriverTheSeriesWait)
{
    // Qt finds its SQL drivers as plugins in its library paths: here none.
    QCoreApplication::setLibraryPaths({m_dirs.data()});
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        GTEST_SKIP() << "the driver was loaded before, in this process";
    RecordStore store(path());
    EXPECT_FALSE(store.Save(m_series));
    EXPECT_EQ(store.Problem(), RecordState::Problem::NoDriver);
    EXPECT_EQ(store.PendingSeries(), 1);
    EXPECT_FALSE(QFile::exists(path()));
}
