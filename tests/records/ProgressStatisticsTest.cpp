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

class ProgressStatisticsTest : public ::testing::Test
{
protected:
    TestDirectories m_dirs;
    RecordStore m_store;
    const QDate m_today = at(40).date();
};

TEST_F(ProgressStatisticsTest, PerKindCountsSharesMediansAndMostWrong)
{
    ASSERT_TRUE(m_store.Save(series({}, {}, QStringLiteral("plus-10"), at(40),
                                    {{"7 + 8 = ", 15, O::AfterRetry, {"14", "15"}, 9},
                                     {"7 + 8 = ", 15, O::SolutionShown, {"13"}, 20},
                                     {"2 + 2 = ", 4, O::FirstTry, {"4"}, 2},
                                     {"3 + 3 = ", 6, O::FirstTry, {"6"}, 4},
                                     {"5 + 1 = ", 6, O::Cancelled, {}, 1}})));
    ASSERT_TRUE(m_store.Save(series({}, {}, QStringLiteral("minus-10"), at(39),
                                    {{"13 - 6 = ", 7, O::AfterRetry, {"6", "7"}, 5}}, 5019)));
    const ProgressStatistics stats = ProgressStatistics::Compute(m_store, RecordFilter::all(), m_today);
    EXPECT_EQ(stats.total, 5) << "the cancelled exercise was never answered";
    EXPECT_EQ(stats.firstTry, 2);
    ASSERT_EQ(stats.kinds.size(), 2);
    EXPECT_EQ(stats.kinds[1].kind, QStringLiteral("minus-10")) << "in menu order";
    const ProgressStatistics::Kind &plus = stats.kinds[0];
    EXPECT_EQ(plus.count, 4);
    EXPECT_DOUBLE_EQ(plus.firstTryShare(), 0.5);
    EXPECT_DOUBLE_EQ(plus.medianSeconds, 6.5);
    EXPECT_EQ(plus.trend, ProgressStatistics::Trend::Unknown);
    ASSERT_EQ(stats.mostWrong.size(), 2);
    // With what was typed wrong, the answer typed most often first.
    EXPECT_EQ(stats.mostWrong[0].text, QStringLiteral("7 + 8: 13, 14"));
    EXPECT_EQ(stats.mostWrong[0].count, 2);
    EXPECT_EQ(stats.mostWrong[1].text, QStringLiteral("13 - 6: 6"));
    ASSERT_EQ(stats.days.size(), 2);
    EXPECT_EQ(stats.days[1].count, 4);
}

// "Alle Kinder": one line per child, practice without a name last.
TEST_F(ProgressStatisticsTest, OneLinePerChild)
{
    ASSERT_TRUE(m_store.Save(series(QStringLiteral("b"), QStringLiteral("Ben"), QStringLiteral("plus-10"),
                                    at(38), {{"2 + 2 = ", 4, O::FirstTry, {"4"}, 2}})));
    ASSERT_TRUE(m_store.Save(
        series(QStringLiteral("a"), QStringLiteral("Anna"), QStringLiteral("plus-10"), at(39),
               {{"2 + 2 = ", 4, O::FirstTry, {"4"}, 2}, {"3 + 3 = ", 6, O::AfterRetry, {"5", "6"}, 2}})));
    ASSERT_TRUE(m_store.Save(
        series({}, {}, QStringLiteral("plus-10"), at(40), {{"1 + 1 = ", 2, O::FirstTry, {"2"}, 2}})));
    const ProgressStatistics stats = ProgressStatistics::Compute(m_store, RecordFilter::all(), m_today);
    ASSERT_EQ(stats.children.size(), 3);
    EXPECT_EQ(stats.children[0].name, QStringLiteral("Anna"));
    EXPECT_EQ(stats.children[0].count, 2);
    EXPECT_DOUBLE_EQ(stats.children[0].firstTryShare(), 0.5);
    EXPECT_EQ(stats.children[0].last, at(39));
    EXPECT_EQ(stats.children[1].name, QStringLiteral("Ben"));
    EXPECT_EQ(stats.children[2].name, QString()) << "without a name last";
}

TEST_F(ProgressStatisticsTest, TrendComparesTheLastTwoFortnights)
{
    struct Case
    {
        const char *name;
        int earlierRight, recentRight; // of 5 each
        ProgressStatistics::Trend trend;
    };
    const Case cases[] = {
        {"better", 2, 4, ProgressStatistics::Trend::Better},
        {"same", 3, 3, ProgressStatistics::Trend::Same},
        {"worse", 5, 1, ProgressStatistics::Trend::Worse},
    };
    for (const Case &c : cases) {
        TestDirectories dirs;
        RecordStore store;
        auto fortnight = [&](int day, int right) {
            QList<Posed> posed;
            for (int i = 0; i < 5; ++i)
                posed.append({"1 + 1 = ", 2, i < right ? O::FirstTry : O::AfterRetry, {"2"}});
            ASSERT_TRUE(store.Save(series({}, {}, QStringLiteral("plus-10"), at(day), posed)));
        };
        fortnight(40 - 20, c.earlierRight);
        fortnight(40 - 3, c.recentRight);
        fortnight(40 - 40, 0); // too old to count
        EXPECT_EQ(ProgressStatistics::Compute(store, RecordFilter::all(), m_today).kinds[0].trend, c.trend)
            << c.name;
    }
}

} // namespace

namespace {

// A record of several children, kinds and weeks, with ties among the most missed, written series by
// series as the program writes it.
void generate(RecordStore &store, const QDate &today)
{
    QRandomGenerator random(31);
    const std::pair<const char *, int> kinds[] = {
        {"plus-10", 5033}, {"minus-10", 5019}, {"vergleich-10", 5006}, {"plus-20", 5032}};
    const char *const names[] = {"", "Anna", "Ben", "Anna"}; // the last: a second Anna, by another id
    const O outcomes[] = {O::FirstTry, O::FirstTry, O::AfterRetry, O::SolutionShown, O::Cancelled};
    for (int s = 0; s < 80; ++s) {
        const int child = random.bounded(4);
        const auto &[kind, command] = kinds[random.bounded(4)];
        QList<Posed> posed;
        QList<QByteArray> texts;
        for (int e = random.bounded(1, 8); e > 0; --e) {
            texts.append(QByteArray::number(random.bounded(4)) + " + " +
                         QByteArray::number(random.bounded(3)) + " = ");
            posed.append({texts.last().constData(),
                          0,
                          outcomes[random.bounded(5)],
                          {"1"},
                          random.bounded(1, 200) / 10.0});
        }
        const QDateTime start(today.addDays(-random.bounded(80)), QTime(random.bounded(24), 30),
                              Qt::LocalTime);
        SeriesRecord record =
            series(child ? QStringLiteral("id-%1").arg(child) : QString(), QString::fromLatin1(names[child]),
                   QString::fromLatin1(kind), start.toUTC(), posed, command);
        record.title = QStringLiteral("Titel %1").arg(s % 3);
        ASSERT_TRUE(store.Save(record));
    }
}

void expectSame(const ProgressStatistics &totals, const ProgressStatistics &scan, const char *who)
{
    SCOPED_TRACE(who);
    EXPECT_EQ(totals.total, scan.total);
    EXPECT_EQ(totals.firstTry, scan.firstTry);
    ASSERT_EQ(totals.kinds.size(), scan.kinds.size());
    for (qsizetype i = 0; i < scan.kinds.size(); ++i) {
        const ProgressStatistics::Kind &a = totals.kinds[i], &b = scan.kinds[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.title, b.title) << b.kind.toStdString();
        EXPECT_EQ(a.count, b.count) << b.kind.toStdString();
        EXPECT_EQ(a.firstTry, b.firstTry) << b.kind.toStdString();
        EXPECT_DOUBLE_EQ(a.medianSeconds, b.medianSeconds) << b.kind.toStdString();
        EXPECT_EQ(a.trend, b.trend) << b.kind.toStdString();
    }
    ASSERT_EQ(totals.days.size(), scan.days.size());
    for (qsizetype i = 0; i < scan.days.size(); ++i) {
        EXPECT_EQ(totals.days[i].day, scan.days[i].day);
        EXPECT_EQ(totals.days[i].count, scan.days[i].count);
        EXPECT_EQ(totals.days[i].firstTry, scan.days[i].firstTry);
    }
    ASSERT_EQ(totals.mostWrong.size(), scan.mostWrong.size());
    for (qsizetype i = 0; i < scan.mostWrong.size(); ++i) {
        EXPECT_EQ(totals.mostWrong[i].text, scan.mostWrong[i].text) << i;
        EXPECT_EQ(totals.mostWrong[i].count, scan.mostWrong[i].count) << i;
    }
}

const std::pair<const char *, RecordFilter> kEveryFilter[] = {
    {"everybody", RecordFilter::all()},
    {"without a name", RecordFilter::noName()},
    {"one child", RecordFilter::childId(QStringLiteral("id-2"))},
    {"a name of two children", RecordFilter::childName(QStringLiteral("Anna"))},
    {"nobody", RecordFilter::childId(QStringLiteral("id-9"))},
};

} // namespace

// The running totals give the figures the rows give, for every kind of filter.
TEST_F(ProgressStatisticsTest, TotalsGiveWhatTheRowsGive)
{
    generate(m_store, m_today);
    for (const auto &[who, filter] : kEveryFilter)
        expectSame(ProgressStatistics::Compute(m_store, filter, m_today),
                   ProgressStatistics::Scan(m_store, filter, m_today), who);
}

// A file of the version before the totals gets them built from its rows when the writer opens it.
TEST_F(ProgressStatisticsTest, AnOlderRecordGetsItsTotalsFromItsRows)
{
    generate(m_store, m_today);
    const QString path = RecordStore::DefaultPath();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const char *statement : {"DROP TABLE kind_day", "DROP TABLE kind_seconds", "DROP TABLE missed",
                                      "PRAGMA user_version = 4"})
            ASSERT_TRUE(QSqlQuery(db).exec(QString::fromLatin1(statement))) << statement;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    RecordStore reader(path, RecordStore::Access::ReadOnly);
    EXPECT_FALSE(reader.Totals(RecordFilter::all(), {m_today, m_today, m_today, m_today}))
        << "counted instead";
    RecordStore writer(path);
    ASSERT_TRUE(writer.Retry());
    ASSERT_TRUE(writer.Totals(RecordFilter::all(), {m_today, m_today, m_today, m_today}));
    for (const auto &[who, filter] : kEveryFilter)
        expectSame(ProgressStatistics::Compute(writer, filter, m_today),
                   ProgressStatistics::Scan(writer, filter, m_today), who);
}
