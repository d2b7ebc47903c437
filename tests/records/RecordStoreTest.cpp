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

// Writes series to a real SQLite file through RecordStore and checks what comes back, what the
// file holds and what happens when it cannot be written. visit() reads through the store, while
// sql() and rows() look at the file by a connection of their own, so a mistake shared by the
// store's writing and reading still shows. Several tests use a chain of stores on one path: one
// leaves the file in some state and is destroyed, and the next opens it as a later run would.
// Series that cannot be saved wait in memory, and a journal can carry them to the next writer.
struct Visited
{
    QList<SeriesRecord> Series;
    QList<ExerciseRecord> Exercises;
};

// The series is appended once per exercise, so Series[i] belongs to Exercises[i] and one series
// can stand there several times. complete receives the store's answer whether the file could be
// read whole; callers who do not need it pass nothing.
Visited visit(RecordStore &store, const RecordFilter &filter = RecordFilter::All(), bool *complete = nullptr)
{
    Visited visited;
    const bool whole =
        store.VisitExercises(filter, [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
            visited.Series.append(series);
            visited.Exercises.append(exercise);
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
        // db and query must be gone before removeDatabase below, so they get a block of their own;
        // the name "test" is then free for the next call.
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
    QString Path() const { return Dirs.DataFile(QStringLiteral("pimo.sqlite")); }
    TestDirectories Dirs;
    // One exercise for each outcome but Cancelled: two of three count as right, so the series is
    // not rewarded. Only the last has a time of its own, 1.25 instead of the default 3.
    const SeriesRecord Sample =
        series(QStringLiteral("c1"), QStringLiteral("Anna"), QStringLiteral("plus-10"), at(0),
               {{"7 + 5 = ", 12, O::AfterRetry, {"11", "12"}},
                {"3 + 4 = ", 7, O::SolutionShown, {"8"}},
                {"2 + 2 = ", 4, O::FirstTry, {"4"}, 1.25}});
};

TEST_F(RecordStoreTest, SeriesAndExercisesComeBackAsStored)
{
    {
        // The writer is closed at the end of the block, so the reader below sees only what reached
        // the file.
        RecordStore store(Path());
        ASSERT_TRUE(store.Save(Sample));
    }
    EXPECT_EQ(RecordStore::DefaultPath(), Path());
    RecordStore reader(Path(), RecordStore::Access::ReadOnly);
    bool complete = false;
    const Visited visited = visit(reader, RecordFilter::All(), &complete);
    EXPECT_TRUE(complete);
    // Asserted, because the lines below index both lists.
    ASSERT_EQ(visited.Exercises.size(), 3);
    const SeriesRecord &s = visited.Series[0];
    EXPECT_EQ(s.Id, Sample.Id);
    EXPECT_EQ(s.ChildId, QStringLiteral("c1"));
    EXPECT_EQ(s.ChildName, QStringLiteral("Anna"));
    EXPECT_EQ(s.Kind, QStringLiteral("plus-10"));
    EXPECT_EQ(s.StartedAt, Sample.StartedAt);
    EXPECT_EQ(s.RightCount, 2);
    EXPECT_FALSE(s.Rewarded);
    for (int i = 0; i < 3; ++i) {
        const ExerciseRecord &got = visited.Exercises[i];
        const ExerciseRecord &want = Sample.Exercises[i];
        EXPECT_EQ(got.Id, want.Id);
        EXPECT_EQ(got.Seq, i + 1);
        EXPECT_EQ(got.PosedAt, want.PosedAt);
        EXPECT_EQ(got.Text, want.Text);
        EXPECT_EQ(got.Answers, want.Answers);
        EXPECT_EQ(got.Outcome, want.Outcome);
        EXPECT_EQ(got.Retries, want.Retries);
        EXPECT_DOUBLE_EQ(got.Seconds, want.Seconds);
    }
    EXPECT_EQ(sql(Path(), QStringLiteral("PRAGMA user_version")).toInt(), RecordSchema::Current);
    // WAL mode is kept in the file itself, so another connection sees it too.
    EXPECT_EQ(sql(Path(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // Times are UTC in ISO 8601, and nothing is confirmed by a server yet.
    EXPECT_EQ(sql(Path(), QStringLiteral("SELECT started_at FROM series")).toString(),
              QStringLiteral("2026-12-01T09:00:00Z"));
    EXPECT_EQ(sql(Path(), QStringLiteral("SELECT count(*) FROM exercise WHERE uploaded_at IS NULL")).toInt(),
              3);
    // The answers share one column as a JSON array, in the order typed.
    EXPECT_EQ(sql(Path(), QStringLiteral("SELECT answers FROM exercise WHERE seq = 1")).toString(),
              QStringLiteral("[\"11\",\"12\"]"));
}

TEST_F(RecordStoreTest, FiltersSelectTheChild)
{
    RecordStore store(Path());
    ASSERT_TRUE(store.Save(Sample));
    ASSERT_TRUE(
        store.Save(series({}, {}, QStringLiteral("plus-10"), at(1), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}})));
    ASSERT_TRUE(store.Save(series(QStringLiteral("c2"), QStringLiteral("Ben"), QStringLiteral("plus-10"),
                                  at(2), {{"1 + 2 = ", 3, O::FirstTry, {"3"}}})));
    struct Case
    {
        const char *Name;
        RecordFilter Filter;
        int Exercises;
    };
    // The three exercises of Sample, one without a name and one of Ben's make the five.
    const Case cases[] = {
        {"all", RecordFilter::All(), 5},
        {"without a name", RecordFilter::NoName(), 1},
        {"by id", RecordFilter::ChildId(QStringLiteral("c2")), 1},
        {"by stored name", RecordFilter::ChildName(QStringLiteral("Anna")), 3},
        {"unknown id", RecordFilter::ChildId(QStringLiteral("x")), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(visit(store, c.Filter).Exercises.size(), c.Exercises) << c.Name;
}

TEST_F(RecordStoreTest, BrokenFileIsKeptAndSeriesWaitInMemory)
{
    // These bytes have no SQLite header, so the file exists but is no database.
    const QByteArray garbage(4096, 'x');
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    RecordStore store(Path());
    EXPECT_FALSE(store.Save(Sample));
    EXPECT_EQ(store.Problem(), RecordState::Problem::Damaged);
    EXPECT_EQ(store.PendingSeries(), 1);
    // Starts as true, so the false expected below can only come from the store.
    bool complete = true;
    EXPECT_EQ(visit(store, RecordFilter::All(), &complete).Exercises.size(), 3)
        << "this run's series are shown";
    EXPECT_FALSE(complete);
    // The file must stay as it was, byte for byte, or nobody could rescue anything from it.
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);

    // Once the file is repaired (here: moved away by the parent), the next series writes both.
    file.close();
    ASSERT_TRUE(QFile::remove(Path()));
    const SeriesRecord next =
        series({}, {}, QStringLiteral("plus-10"), at(1), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}});
    // One call writes both the waiting series and the new one: three exercises and one make the
    // four read below.
    EXPECT_TRUE(store.Save(next));
    EXPECT_EQ(store.PendingSeries(), 0);
    EXPECT_EQ(store.Problem(), RecordState::Problem::None);
    RecordStore reader(Path(), RecordStore::Access::ReadOnly);
    EXPECT_EQ(visit(reader).Exercises.size(), 4);
}

TEST_F(RecordStoreTest, NewerVersionIsOnlyRead)
{
    {
        RecordStore store(Path());
        ASSERT_TRUE(store.Save(Sample));
    }
    // Set from outside, after the writer has closed; 99 lies above the version this program
    // writes.
    sql(Path(), QStringLiteral("PRAGMA user_version = 99"));
    RecordStore store(Path());
    EXPECT_EQ(visit(store).Exercises.size(), 3);
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_EQ(store.Problem(), RecordState::Problem::Newer);
    EXPECT_FALSE(
        store.Save(series({}, {}, QStringLiteral("plus-10"), at(1), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}})));
    // Neither rows nor version may change, because the program does not know the newer layout.
    EXPECT_EQ(sql(Path(), QStringLiteral("SELECT count(*) FROM exercise")).toInt(), 3);
    EXPECT_EQ(sql(Path(), QStringLiteral("PRAGMA user_version")).toInt(), 99);
}

TEST_F(RecordStoreTest, FifoIsNeverOpened)
{
    // mkfifo is a POSIX call, so this test needs a Unix-like system.
    ASSERT_EQ(::mkfifo(Path().toLocal8Bit().constData(), 0600), 0);
    RecordStore store(Path());
    // Opening a FIFO would block until a writer came; the store refuses it at once.
    EXPECT_FALSE(store.Save(Sample));
    EXPECT_EQ(store.Problem(), RecordState::Problem::Damaged);
}

TEST_F(RecordStoreTest, CardsAreReplacedPerChildAndKind)
{
    const LeitnerCard card{QStringLiteral("7 + 5 = "),    QStringLiteral("12"), 1, Sample.Id, at(0),
                           QStringLiteral("{\"kind\":0}")};
    const LeitnerCard other{QStringLiteral("3 + 4 = "), QStringLiteral("7"), 2, Sample.Id, at(0), {}};
    {
        RecordStore store(Path());
        // The cards carry no child or kind themselves; they are filed under those of the series
        // saved with them, here c1 and plus-10.
        ASSERT_TRUE(store.Save(Sample, {card, other}));
        const SeriesRecord later =
            series(QStringLiteral("c1"), QStringLiteral("Anna"), QStringLiteral("plus-10"), at(1),
                   {{"1 + 1 = ", 2, O::FirstTry, {"2"}}});
        // The list handed over replaces the old one as a whole: card is missing from it and so
        // disappears, while other stays without being doubled.
        ASSERT_TRUE(store.Save(later, {other}));
    }
    RecordStore store(Path());
    EXPECT_EQ(store.Cards(QStringLiteral("c1"), QStringLiteral("plus-10")), QList<LeitnerCard>{other});
    // Another kind or an empty child id finds nothing, so cards do not leak from one list into
    // another.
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
    SeriesRecord played = Sample;
    const QList<ExerciseRecord> all = played.Exercises;
    played.Status = SeriesRecord::State::Open;
    played.RightCount = 0;
    SeriesRecord ended = played;
    {
        RecordStore first(Path());
        for (const ExerciseRecord &exercise : all) {
            // Each save brings only the newest exercise, with the running count of right ones. The
            // series id stays the same, so the row is updated and the exercises gather under it.
            played.Exercises = {exercise};
            played.RightCount += 1;
            ASSERT_TRUE(first.Save(played));
        }
        // The copy needs new ids for the series and its exercises, since rows are recognised by
        // id; with the old ones it would not be a second series.
        ended.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        ended.Status = SeriesRecord::State::Ended;
        for (ExerciseRecord &exercise : ended.Exercises)
            exercise.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        ASSERT_TRUE(first.Save(ended));
        EXPECT_TRUE(first.WroteClosedSeries());
        // The writer of this run never closes its own open series.
        ASSERT_TRUE(first.Save(played));
        // The answer is about the latest save only: true after the ended series, false again after
        // the open one.
        EXPECT_FALSE(first.WroteClosedSeries());
    }
    EXPECT_EQ(rows(Path(), QStringLiteral("series WHERE state = 'open'")), 1);
    // Three exercises for each of the two series. The last one was saved twice under the same id
    // and still has one row.
    EXPECT_EQ(rows(Path(), QStringLiteral("exercise")), 6);
    EXPECT_EQ(
        sql(Path(), QStringLiteral("SELECT right_count FROM series WHERE id = '%1'").arg(played.Id)).toInt(),
        3);

    RecordStore next(Path());
    // Nothing is waiting, yet the call opens the file for writing, and that is when open series of
    // an earlier writer are closed.
    ASSERT_TRUE(next.Retry());
    EXPECT_TRUE(next.WroteClosedSeries()) << "a series closed now may go up to a school";
    EXPECT_EQ(rows(Path(), QStringLiteral("series WHERE state = 'broken_off'")), 1);
    EXPECT_EQ(rows(Path(), QStringLiteral("exercise")), 6);
    // Carries the id of the ended series but claims to be open. The save still reports success,
    // although the stored row keeps its state.
    SeriesRecord late = ended;
    late.Status = SeriesRecord::State::Open;
    late.RightCount = 0;
    late.Exercises.clear();
    ASSERT_TRUE(next.Save(late));
    EXPECT_EQ(
        sql(Path(), QStringLiteral("SELECT state || right_count FROM series WHERE id = '%1'").arg(ended.Id))
            .toString(),
        QStringLiteral("ended%1").arg(ended.RightCount))
        << "an ended series never changes";
}

// What a writer could not write when it closed goes to the journal beside the file, and the next writer
// merges it before anything else, once, and removes it.
TEST_F(RecordStoreTest, JournalKeepsWhatCouldNotBeWrittenAndTheNextWriterMergesIt)
{
    const LeitnerCard card{QStringLiteral("7 + 5 = "), QStringLiteral("12"), 1, Sample.Id, at(0), {}};
    {
        RecordStore blocked(Path());
        // Goes through before the file is locked, so the tables exist and hold one exercise.
        ASSERT_TRUE(blocked.Save(
            series({}, {}, QStringLiteral("plus-10"), at(1), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}})));
        // Another program holds the file.
        QSqlDatabase lock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
        lock.setDatabaseName(Path());
        ASSERT_TRUE(lock.open());
        QSqlQuery hold(lock);
        // BEGIN IMMEDIATE takes the write lock at once, without anything being written.
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // The lock is held by this same thread, so waiting for it could never help; with 0 the
        // save fails at once.
        blocked.SetBusyTimeout(0);
        EXPECT_FALSE(blocked.Save(Sample, {card}));
        EXPECT_EQ(blocked.Problem(), RecordState::Problem::Locked);
        // Called while the lock is still held: the journal must not depend on the database file
        // being writable.
        EXPECT_TRUE(blocked.KeepInJournal());
        hold.exec(QStringLiteral("ROLLBACK"));
        lock.close();
    }
    // Possible only here, after the block has destroyed lock and hold.
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    const RecordJournal journal(Path());
    ASSERT_TRUE(QFile::exists(journal.Path()));
    // Only the first series is in the file; the three exercises of Sample are in the journal and
    // make four once merged.
    EXPECT_EQ(rows(Path(), QStringLiteral("exercise")), 1);

    {
        RecordStore next(Path());
        ASSERT_TRUE(next.Retry());
    }
    EXPECT_FALSE(QFile::exists(journal.Path()));
    EXPECT_EQ(rows(Path(), QStringLiteral("exercise")), 4);
    RecordStore reader(Path(), RecordStore::Access::ReadOnly);
    // The card travelled through the journal along with its series.
    EXPECT_EQ(reader.Cards(QStringLiteral("c1"), QStringLiteral("plus-10")), QList<LeitnerCard>{card});
    const Visited visited = visit(reader);
    ASSERT_EQ(visited.Exercises.size(), 4);
    // The merged series stands after the one written first, although it started a day earlier, so
    // index 1 is the first exercise of Sample.
    EXPECT_EQ(visited.Exercises[1].Answers, (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
    EXPECT_EQ(visited.Series[1].StartedAt, Sample.StartedAt);
}

TEST_F(RecordStoreTest, DamagedJournalIsPutAsideAndNothingElseChanges)
{
    const RecordJournal journal(Path());
    {
        QFile file(journal.Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // JSON that breaks off in the middle, as after an interrupted write.
        file.write("{\"format\":1,\"series\":[{\"id\":");
    }
    RecordStore store(Path());
    // An unreadable journal must not stop the saving of new series. It is renamed rather than
    // deleted, so its content stays available.
    ASSERT_TRUE(store.Save(Sample));
    EXPECT_FALSE(QFile::exists(journal.Path()));
    EXPECT_TRUE(QFile::exists(journal.Path() + QStringLiteral(".unlesbar")));
    // The three rows are those of Sample; nothing was taken from the broken journal.
    EXPECT_EQ(rows(Path(), QStringLiteral("exercise")), 3);
}

// Each kind of problem the file can have is told apart, as the parents' line names it.
TEST_F(RecordStoreTest, ProblemsAreToldApart)
{
    {
        RecordStore store(Path());
        ASSERT_TRUE(store.Save(Sample));
        EXPECT_EQ(store.Problem(), RecordState::Problem::None);
    }
    // A second connection plays the other program. It locks the file only after the first store
    // has written it and closed.
    QSqlDatabase lock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
    lock.setDatabaseName(Path());
    ASSERT_TRUE(lock.open());
    QSqlQuery hold(lock);
    ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
    {
        RecordStore store(Path());
        // A short wait, so that the test does not sit out the store's usual one.
        store.SetBusyTimeout(10);
        EXPECT_FALSE(store.Save(
            series({}, {}, QStringLiteral("plus-10"), at(1), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}})));
        EXPECT_EQ(store.Problem(), RecordState::Problem::Locked);
        hold.exec(QStringLiteral("ROLLBACK"));
        // The failed series was kept, so Retry needs no argument: it writes what is waiting and
        // clears the problem.
        EXPECT_TRUE(store.Retry()) << "once the other program lets go";
        EXPECT_EQ(store.Problem(), RecordState::Problem::None);
    }
    lock.close();
    // lock is still in scope here, unlike in the journal test, so an empty handle takes its place
    // before the connection is removed.
    lock = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
}

TEST_F(RecordStoreTest, WithoutTheSqliteDriverTheSeriesWait)
{
    // Qt finds its SQL drivers as plugins in its library paths: here none.
    QCoreApplication::setLibraryPaths({Dirs.Data()});
    // A driver once loaded stays in the process, and changing the paths no longer matters then.
    // The test therefore shows something only when no earlier one has used SQLite, for example
    // when it runs in a process of its own.
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        GTEST_SKIP() << "the driver was loaded before, in this process";
    RecordStore store(Path());
    EXPECT_FALSE(store.Save(Sample));
    EXPECT_EQ(store.Problem(), RecordState::Problem::NoDriver);
    EXPECT_EQ(store.PendingSeries(), 1);
    // Without a driver not even an empty file may appear; the series is in memory only.
    EXPECT_FALSE(QFile::exists(Path()));
}
