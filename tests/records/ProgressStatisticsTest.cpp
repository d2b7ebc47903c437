// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ProgressStatistics.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "support/TestDirectories.h"

#include "support/QtPrinters.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace recordfixture;
using O = ExerciseOutcome;

namespace {

// Checks the figures that ProgressStatistics draws from a record: counts, shares, medians, trends,
// days, children and the exercises most often wrong. Small hand-made series pin down single
// figures. A larger random record is evaluated by both Compute and Scan, and expectSame compares
// the two results field by field for several filters. The last test removes the totals tables from
// the file and lets a writer rebuild them before comparing again. Today is a fixed date, so the
// fortnights do not move with the day of the run.
class ProgressStatisticsTest : public ::testing::Test
{
protected:
    // Must stay before Store: the store uses the default path, which lies in the test's
    // directories, and members are built in this order and destroyed in reverse.
    TestDirectories Dirs;
    RecordStore Store;
    const QDate Today = at(40).date();
};

TEST_F(ProgressStatisticsTest, PerKindCountsSharesMediansAndMostWrong)
{
    ASSERT_TRUE(Store.Save(series({}, {}, QStringLiteral("plus-10"), at(40),
                                  {{"7 + 8 = ", 15, O::AfterRetry, {"14", "15"}, 9},
                                   {"7 + 8 = ", 15, O::SolutionShown, {"13"}, 20},
                                   {"2 + 2 = ", 4, O::FirstTry, {"4"}, 2},
                                   {"3 + 3 = ", 6, O::FirstTry, {"6"}, 4},
                                   {"5 + 1 = ", 6, O::Cancelled, {}, 1}})));
    // The command is passed as well, because series() would otherwise write the one of plus-10.
    ASSERT_TRUE(Store.Save(series({}, {}, QStringLiteral("minus-10"), at(39),
                                  {{"13 - 6 = ", 7, O::AfterRetry, {"6", "7"}, 5}}, 5019)));
    const ProgressStatistics stats = ProgressStatistics::Compute(Store, RecordFilter::All(), Today);
    EXPECT_EQ(stats.Total, 5) << "the cancelled exercise was never answered";
    EXPECT_EQ(stats.FirstTry, 2);
    ASSERT_EQ(stats.Kinds.size(), 2);
    // Not alphabetical order, in which minus-10 would come before plus-10.
    EXPECT_EQ(stats.Kinds[1].ShortName, QStringLiteral("minus-10")) << "in menu order";
    const ProgressStatistics::Kind &plus = stats.Kinds[0];
    EXPECT_EQ(plus.Count, 4);
    // Two right at the first try out of four answered; the cancelled exercise is not in the
    // divisor.
    EXPECT_DOUBLE_EQ(plus.FirstTryShare(), 0.5);
    // The times are 2, 4, 9 and 20, and an even number takes the mean of the middle two: (4 + 9) /
    // 2 = 6.5. With the cancelled exercise's 1 second it would be 4.
    EXPECT_DOUBLE_EQ(plus.MedianSeconds, 6.5);
    // The only plus-10 series is from today, so there is no earlier fortnight to compare it with.
    EXPECT_EQ(plus.Direction, ProgressStatistics::Trend::Unknown);
    ASSERT_EQ(stats.MostWrong.size(), 2);
    // With what was typed wrong, the answer typed most often first.
    EXPECT_EQ(stats.MostWrong[0].Text, QStringLiteral("7 + 8: 13, 14"));
    // Right after a retry and solution shown each count as one miss, so the two rows of "7 + 8"
    // make 2.
    EXPECT_EQ(stats.MostWrong[0].Count, 2);
    EXPECT_EQ(stats.MostWrong[1].Text, QStringLiteral("13 - 6: 6"));
    // Days run from the oldest to the newest: the first is day 39 with one answer, the second is
    // today with four.
    ASSERT_EQ(stats.Days.size(), 2);
    EXPECT_EQ(stats.Days[1].Count, 4);
}

// "Alle Kinder": one line per child, practice without a name last.
TEST_F(ProgressStatisticsTest, OneLinePerChild)
{
    // Ben is saved before Anna, and the series without a name is the newest, so neither the order
    // of saving nor the dates alone give the order expected below.
    ASSERT_TRUE(Store.Save(series(QStringLiteral("b"), QStringLiteral("Ben"), QStringLiteral("plus-10"),
                                  at(38), {{"2 + 2 = ", 4, O::FirstTry, {"4"}, 2}})));
    ASSERT_TRUE(Store.Save(
        series(QStringLiteral("a"), QStringLiteral("Anna"), QStringLiteral("plus-10"), at(39),
               {{"2 + 2 = ", 4, O::FirstTry, {"4"}, 2}, {"3 + 3 = ", 6, O::AfterRetry, {"5", "6"}, 2}})));
    ASSERT_TRUE(Store.Save(
        series({}, {}, QStringLiteral("plus-10"), at(40), {{"1 + 1 = ", 2, O::FirstTry, {"2"}, 2}})));
    const ProgressStatistics stats = ProgressStatistics::Compute(Store, RecordFilter::All(), Today);
    ASSERT_EQ(stats.Children.size(), 3);
    EXPECT_EQ(stats.Children[0].Name, QStringLiteral("Anna"));
    EXPECT_EQ(stats.Children[0].Count, 2);
    EXPECT_DOUBLE_EQ(stats.Children[0].FirstTryShare(), 0.5);
    // The time is the start of the child's latest series, not its end a minute later.
    EXPECT_EQ(stats.Children[0].Last, at(39));
    EXPECT_EQ(stats.Children[1].Name, QStringLiteral("Ben"));
    EXPECT_EQ(stats.Children[2].Name, QString()) << "without a name last";
}

TEST_F(ProgressStatisticsTest, TrendComparesTheLastTwoFortnights)
{
    struct Case
    {
        const char *Name;
        int EarlierRight, RecentRight; // of 5 each
        ProgressStatistics::Trend Trend;
    };
    const Case cases[] = {
        {"better", 2, 4, ProgressStatistics::Trend::Better},
        {"same", 3, 3, ProgressStatistics::Trend::Same},
        {"worse", 5, 1, ProgressStatistics::Trend::Worse},
    };
    for (const Case &c : cases) {
        // Each case has its own directories and store, which hide the fixture's; in a shared
        // record the fortnights of one case would add to those of the next.
        TestDirectories dirs;
        RecordStore store;
        auto fortnight = [&](int day, int right) {
            QList<Posed> posed;
            // With right = 2, the exercises 0 and 1 are right at once and 2 to 4 need a retry: a
            // share of 2 / 5.
            for (int i = 0; i < 5; ++i)
                posed.append({"1 + 1 = ", 2, i < right ? O::FirstTry : O::AfterRetry, {"2"}});
            // ASSERT needs a function returning void and leaves only this lambda, so the test
            // itself goes on after a failure here.
            ASSERT_TRUE(store.Save(series({}, {}, QStringLiteral("plus-10"), at(day), posed)));
        };
        // Twenty days back lies in the earlier fortnight, three days back in the recent one.
        fortnight(40 - 20, c.EarlierRight);
        fortnight(40 - 3, c.RecentRight);
        // Counted as earlier, these five misses would turn the 3 of 5 in "same" into 3 of 10.
        fortnight(40 - 40, 0); // too old to count
        EXPECT_EQ(ProgressStatistics::Compute(store, RecordFilter::All(), Today).Kinds[0].Direction, c.Trend)
            << c.Name;
    }
}

} // namespace

namespace {

// A record of several children, kinds and weeks, with ties among the most missed, written series by
// series as the program writes it.
void generate(RecordStore &store, const QDate &today)
{
    // A fixed seed, so that a failing record can be produced again.
    QRandomGenerator random(31);
    const std::pair<const char *, int> kinds[] = {
        {"plus-10", 5033}, {"minus-10", 5019}, {"vergleich-10", 5006}, {"plus-20", 5032}};
    const char *const names[] = {"", "Anna", "Ben", "Anna"}; // the last: a second Anna, by another id
    // FirstTry stands twice, which gives it two chances in five.
    const O outcomes[] = {O::FirstTry, O::FirstTry, O::AfterRetry, O::SolutionShown, O::Cancelled};
    for (int s = 0; s < 80; ++s) {
        const int child = random.bounded(4);
        const auto &[kind, command] = kinds[random.bounded(4)];
        QList<Posed> posed;
        // Posed holds only a pointer to its text, so these arrays must live until series() has
        // copied it. A growing list moves the QByteArray handles, not the characters they point
        // to.
        QList<QByteArray> texts;
        for (int e = random.bounded(1, 8); e > 0; --e) {
            // Four by three numbers give only twelve different texts, so misses pile up on the
            // same ones and ties arise.
            texts.append(QByteArray::number(random.bounded(4)) + " + " +
                         QByteArray::number(random.bounded(3)) + " = ");
            // The solution need not fit the text, since two evaluations of the same rows are
            // compared. The seconds run from 0.1 to 19.9.
            posed.append({texts.last().constData(),
                          0,
                          outcomes[random.bounded(5)],
                          {"1"},
                          random.bounded(1, 200) / 10.0});
        }
        // The hour is drawn in local time and stored as UTC, so near midnight the stored date can
        // differ from the local day, depending on the time zone.
        const QDateTime start(today.addDays(-random.bounded(80)), QTime(random.bounded(24), 30),
                              Qt::LocalTime);
        // Child 0 gets neither id nor name; 1 and 3 are both Anna, as id-1 and id-3, which the
        // filter by name has to bring together.
        SeriesRecord record =
            series(child ? QStringLiteral("id-%1").arg(child) : QString(), QString::fromLatin1(names[child]),
                   QString::fromLatin1(kind), start.toUTC(), posed, command);
        // One kind gets several titles over time, so both evaluations must settle on the same one.
        record.Title = QStringLiteral("Titel %1").arg(s % 3);
        ASSERT_TRUE(store.Save(record));
    }
}

void expectSame(const ProgressStatistics &totals, const ProgressStatistics &scan, const char *who)
{
    SCOPED_TRACE(who);
    EXPECT_EQ(totals.Total, scan.Total);
    EXPECT_EQ(totals.FirstTry, scan.FirstTry);
    // The sizes are asserted because the loops index both lists. A failure leaves only this
    // function, so the caller's remaining filters are still compared.
    ASSERT_EQ(totals.Kinds.size(), scan.Kinds.size());
    for (qsizetype i = 0; i < scan.Kinds.size(); ++i) {
        const ProgressStatistics::Kind &a = totals.Kinds[i], &b = scan.Kinds[i];
        EXPECT_EQ(a.ShortName, b.ShortName);
        EXPECT_EQ(a.Title, b.Title) << b.ShortName.toStdString();
        EXPECT_EQ(a.Count, b.Count) << b.ShortName.toStdString();
        EXPECT_EQ(a.FirstTry, b.FirstTry) << b.ShortName.toStdString();
        EXPECT_DOUBLE_EQ(a.MedianSeconds, b.MedianSeconds) << b.ShortName.toStdString();
        EXPECT_EQ(a.Direction, b.Direction) << b.ShortName.toStdString();
    }
    ASSERT_EQ(totals.Days.size(), scan.Days.size());
    for (qsizetype i = 0; i < scan.Days.size(); ++i) {
        EXPECT_EQ(totals.Days[i].Date, scan.Days[i].Date);
        EXPECT_EQ(totals.Days[i].Count, scan.Days[i].Count);
        EXPECT_EQ(totals.Days[i].FirstTry, scan.Days[i].FirstTry);
    }
    ASSERT_EQ(totals.MostWrong.size(), scan.MostWrong.size());
    for (qsizetype i = 0; i < scan.MostWrong.size(); ++i) {
        EXPECT_EQ(totals.MostWrong[i].Text, scan.MostWrong[i].Text) << i;
        EXPECT_EQ(totals.MostWrong[i].Count, scan.MostWrong[i].Count) << i;
    }
}

// "id-9" is never generated and stands for an empty result; "Anna" covers two ids.
const std::pair<const char *, RecordFilter> kEveryFilter[] = {
    {"everybody", RecordFilter::All()},
    {"without a name", RecordFilter::NoName()},
    {"one child", RecordFilter::ChildId(QStringLiteral("id-2"))},
    {"a name of two children", RecordFilter::ChildName(QStringLiteral("Anna"))},
    {"nobody", RecordFilter::ChildId(QStringLiteral("id-9"))},
};

} // namespace

// The running totals give the figures the rows give, for every kind of filter.
TEST_F(ProgressStatisticsTest, TotalsGiveWhatTheRowsGive)
{
    generate(Store, Today);
    for (const auto &[who, filter] : kEveryFilter)
        expectSame(ProgressStatistics::Compute(Store, filter, Today),
                   ProgressStatistics::Scan(Store, filter, Today), who);
}

// A file of the version before the totals gets them built from its rows when the writer opens it.
TEST_F(ProgressStatisticsTest, AnOlderRecordGetsItsTotalsFromItsRows)
{
    generate(Store, Today);
    const QString path = RecordStore::DefaultPath();
    {
        // The connection lives in a block of its own, because Qt wants no handle left in use when
        // removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // The version number has to go back along with the tables, since it is what marks the file
        // as an older one.
        for (const char *statement : {"DROP TABLE kind_day", "DROP TABLE kind_seconds", "DROP TABLE missed",
                                      "PRAGMA user_version = 4"})
            ASSERT_TRUE(QSqlQuery(db).exec(QString::fromLatin1(statement))) << statement;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    // The reader has to look before the writer opens the file: it may not build the tables, so it
    // has no totals to give.
    RecordStore reader(path, RecordStore::Access::ReadOnly);
    EXPECT_FALSE(reader.Totals(RecordFilter::All(), {Today, Today, Today, Today})) << "counted instead";
    RecordStore writer(path);
    // Nothing is waiting to be saved; the call is there to open the file for writing, which builds
    // the totals.
    ASSERT_TRUE(writer.Retry());
    // Asserted, because without totals the comparison below would say nothing about them.
    ASSERT_TRUE(writer.Totals(RecordFilter::All(), {Today, Today, Today, Today}));
    for (const auto &[who, filter] : kEveryFilter)
        expectSame(ProgressStatistics::Compute(writer, filter, Today),
                   ProgressStatistics::Scan(writer, filter, Today), who);
}
