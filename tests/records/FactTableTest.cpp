// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactFluency.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "support/TestDirectories.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace recordfixture;
using O = ExerciseOutcome;
using Op = Fact::Operation;
using State = FactFluency::State;

namespace {

// Checks that saved series are filed as fact histories per child, and that every way of reading
// them gives the same answer. SaveRecord writes a fixed set of series and ExpectRecord states what
// must come back, so one expectation serves the writing store, a read-only one and a file taken
// back to an older layout. The sql helper makes that older layout by changing the file directly,
// and needs the store closed first. The remaining cases cover a series saved twice and a store
// that cannot write at all.
void sql(const QString &path, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
    }
    // The connection may be removed once no QSqlDatabase or QSqlQuery refers to it, which is what
    // the inner block ensures.
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
}

State stateOf(const FactTable::Facts &facts, const Fact &fact)
{
    return FactFluency::StateOf(facts.value(fact), 3);
}

class FactTableTest : public ::testing::Test
{
protected:
    // The stores of one test share this path, so a second one opens what the first has written.
    QString Path() const { return Dirs.DataFile(QStringLiteral("pimo.sqlite")); }

    // Anna: 3 + 4 twice quick, 4 + 3 once, 5 + 5 missed, 9 - 4 slow twice; a long exercise, a comparison
    // and a cancelled one are no postings. Without a name: 3 + 4 missed.
    void SaveRecord(RecordStore &store)
    {
        ASSERT_TRUE(
            store.Save(series(QStringLiteral("c1"), QStringLiteral("Anna"), QStringLiteral("plus-10"), at(0),
                              {{"3 + 4 = ", 7, O::FirstTry, {"7"}, 1.5},
                               {"4 + 3 = ", 7, O::FirstTry, {"7"}, 2},
                               {"5 + 5 = ", 10, O::AfterRetry, {"11", "10"}, 2},
                               {"9 - 4 = ", 5, O::FirstTry, {"5"}, 6},
                               {"3+2+1 = ", 6, O::FirstTry, {"6"}, 1},
                               {"7 ? 3", 1, O::FirstTry, {">"}, 1}})));
        ASSERT_TRUE(
            store.Save(series(QStringLiteral("c1"), QStringLiteral("Anna"), QStringLiteral("plus-10"), at(1),
                              {{"3 + 4 = ", 7, O::FirstTry, {"7"}, 1.8},
                               {"9 - 4 = ", 5, O::FirstTry, {"5"}, 6},
                               {"6 \u00B7 7 = ", 42, O::Cancelled, {}, 9}})));
        ASSERT_TRUE(store.Save(
            series({}, {}, QStringLiteral("plus-10"), at(2), {{"3 + 4 = ", 7, O::SolutionShown, {"8"}, 5}})));
    }

    void ExpectRecord(RecordStore &store)
    {
        const FactTable::Facts anna = store.Facts(QStringLiteral("c1"));
        // 3 + 4, 4 + 3, 5 + 5 and 9 - 4. The other exercises of the two series leave no entry, not
        // even an empty one.
        EXPECT_EQ(anna.size(), 4);
        EXPECT_EQ(stateOf(anna, {Op::Plus, 3, 4}), State::Sure);
        EXPECT_EQ(anna.value({Op::Plus, 3, 4}).Posed, 2);
        // The later of the two series decides Last: 1.8 seconds and not 1.5.
        EXPECT_DOUBLE_EQ(anna.value({Op::Plus, 3, 4}).Last->Seconds, 1.8);
        EXPECT_EQ(stateOf(anna, {Op::Plus, 4, 3}), State::Right);
        EXPECT_EQ(stateOf(anna, {Op::Plus, 5, 5}), State::Practising);
        // Right both times, but 6 seconds is over the bound of 3, so it does not reach Sure.
        EXPECT_EQ(stateOf(anna, {Op::Minus, 9, 4}), State::Right);
        EXPECT_EQ(stateOf(anna, {Op::Times, 6, 7}), State::New);
        // An empty child id stands for practice without a name, and its mistake at 3 + 4 stays
        // apart from Anna's.
        const FactTable::Facts noName = store.Facts(QString());
        EXPECT_EQ(noName.size(), 1);
        EXPECT_EQ(stateOf(noName, {Op::Plus, 3, 4}), State::Practising);
        const QHash<QString, FactTable::Facts> all = store.FactsOfAll();
        EXPECT_EQ(all.size(), 2);
        // Compares whole histories, so both ways of reading must agree on counts and times as well
        // as on states.
        EXPECT_EQ(all.value(QStringLiteral("c1")), anna);
    }

    TestDirectories Dirs;
};

TEST_F(FactTableTest, EveryAnsweredFactOfASeriesIsFiledForItsChild)
{
    {
        // The block closes the writing store before the reader opens the same file.
        RecordStore store(Path());
        SaveRecord(store);
        ExpectRecord(store);
    }
    RecordStore reader(Path(), RecordStore::Access::ReadOnly);
    ExpectRecord(reader);
}

TEST_F(FactTableTest, ASeriesWrittenTwiceIsPostedOnce)
{
    RecordStore store(Path());
    const SeriesRecord once = series(QStringLiteral("c1"), {}, QStringLiteral("plus-10"), at(0),
                                     {{"3 + 4 = ", 7, O::FirstTry, {"7"}}});
    ASSERT_TRUE(store.Save(once));
    // A commit reported as failed that reached the file is written again with the next series.
    ASSERT_TRUE(store.Save(once));
    // A second posting would make this 2 and could turn a single right answer into Sure.
    EXPECT_EQ(store.Facts(QStringLiteral("c1")).value({Op::Plus, 3, 4}).Posed, 1);
}

TEST_F(FactTableTest, AnOlderFileIsCountedFromItsExercises)
{
    {
        RecordStore store(Path());
        SaveRecord(store);
    }
    // As the previous version left it: no fact table.
    sql(Path(), {QStringLiteral("DROP TABLE fact"), QStringLiteral("DROP INDEX series_open"),
                 QStringLiteral("ALTER TABLE series DROP COLUMN state"),
                 QStringLiteral("DROP TABLE kind_day"), QStringLiteral("DROP TABLE kind_seconds"),
                 QStringLiteral("DROP TABLE missed"), QStringLiteral("PRAGMA user_version = 2")});
    {
        // A reader does not change the file, and counts the exercises itself.
        RecordStore reader(Path(), RecordStore::Access::ReadOnly);
        // The fact table is gone at this point, so the same results have to come from the stored
        // exercises.
        ExpectRecord(reader);
    }
    // The writer brings the file up to date, with the facts of what it held.
    RecordStore writer(Path());
    // 4 + 3 was right once in the old file, after 2 seconds. This second quick answer makes it
    // Sure; had the old posting been lost, it would be Right.
    ASSERT_TRUE(writer.Save(series(QStringLiteral("c1"), {}, QStringLiteral("plus-10"), at(3),
                                   {{"4 + 3 = ", 7, O::FirstTry, {"7"}, 1}})));
    EXPECT_EQ(stateOf(writer.Facts(QStringLiteral("c1")), {Op::Plus, 4, 3}), State::Sure);
    // The new series does not pose 3 + 4, so its state rests on the old rows alone.
    EXPECT_EQ(stateOf(writer.Facts(QStringLiteral("c1")), {Op::Plus, 3, 4}), State::Sure);
}

TEST_F(FactTableTest, ASeriesKeptInMemoryCountsAlready)
{
    // A directory where the file should be: nothing can be written, practice goes on.
    ASSERT_TRUE(QDir().mkpath(Path()));
    RecordStore store(Path());
    // Save reports the failure, yet the series has to stay readable through the same store.
    EXPECT_FALSE(store.Save(series(QStringLiteral("c1"), {}, QStringLiteral("plus-10"), at(0),
                                   {{"2 + 2 = ", 4, O::AfterRetry, {"5", "4"}}})));
    // A series that was dropped would give New here.
    EXPECT_EQ(stateOf(store.Facts(QStringLiteral("c1")), {Op::Plus, 2, 2}), State::Practising);
}

} // namespace
