// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassFacts.h"
#include "pgserver/SchoolTestServer.h"
#include "records/RecordFixture.h"
#include "records/school/SchoolConnection.h"

#include <gtest/gtest.h>

using State = FactFluency::State;
using Op = Fact::Operation;

namespace {

// One answer to a fact as both sides of the comparison need it: seriesSql turns it into a row for
// the server, and the tests post it to a FactHistory.
struct Answer
{
    // False is stored as the outcome after_retry, true as first_try.
    bool FirstTry;
    double Seconds;
};

// A child's id from its number.
QString childId(int n)
{
    // The number fills the last group, padded with zeros to twelve digits, so child 2 ends in
    // 000000000002.
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// One series of the child in the class, its exercises the texts with their answers, a minute apart.
QString seriesSql(int child, const QString &name, const QString &schoolClass, int series,
                  const QList<std::pair<QString, Answer>> &exercises, int day = 0)
{
    // Child and series share the last group: child 100 with series 50 gives 100050. The ids stay
    // distinct as long as the series number is below 1000.
    const QString id =
        QStringLiteral("10000000-0000-4000-8000-%1").arg(child * 1000 + series, 12, 10, QLatin1Char('0'));
    // A child may have several series, so its own row is inserted again with each call and ON
    // CONFLICT passes over the repeat.
    QString sql =
        QStringLiteral(
            "INSERT INTO pimo.children (id, name, class) VALUES ('%1', '%2', '%3') ON CONFLICT DO NOTHING;"
            "INSERT INTO pimo.series (id, child_id, child_name, class, computer, command, kind, "
            "title, \"limit\", started_at, ended_at, count, right_count, rewarded, reward) VALUES "
            "('%4', '%1', '%2', '%3', 'pc1', 5033, 'plus-10', 'Plus', 10, '2026-12-01T08:00:00Z', "
            "'2026-12-01T09:00:00Z', 1, 1, false, '');")
            .arg(childId(child), name, schoolClass, id);
    int seq = 0;
    for (const auto &[text, answer] : exercises) {
        ++seq;
        // The row has no answers and the solution 0 for every exercise; the text, the outcome, the
        // seconds and the time are what the tests vary. The minute is series * 100 + seq, so the
        // second exercise of series 1 is posed at minute 102, and a higher series number always
        // means a later time while a series has fewer than 100 exercises.
        sql += QStringLiteral(
                   "INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, "
                   "outcome, retries, seconds) VALUES (gen_random_uuid(), '%1', %2, '%3', '%4', '[]', '0', "
                   "'%5', 0, %6);")
                   .arg(id)
                   .arg(seq)
                   .arg(recordfixture::at(day, series * 100 + seq).toString(Qt::ISODate), text,
                        answer.FirstTry ? QStringLiteral("first_try") : QStringLiteral("after_retry"))
                   .arg(answer.Seconds);
    }
    return sql;
}

// One server serves both tests, and its rows stay between them. The tests write as superuser
// through Sql and read as a teacher would through AsTeacher. The class names keep their children
// apart: "rule" for the first test, "2a" and "2b" for the second.
class ClassFactsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = std::make_unique<SchoolTestServer>();
        ASSERT_TRUE(server->StartWithLogins());
    }
    static void TearDownTestSuite() { server.reset(); }

    // Returns an empty string when the statements went through, which is what the tests compare
    // with.
    static QString Sql(const QString &statements) { return server->SuperuserSql(statements); }

    // Runs the work on a fresh connection under a teacher's login and returns its result, or the
    // refusal if the connection could not be opened, in which case the work does not run. The
    // connection ends with the call, so the work must not keep the database handle.
    template <typename Work> static SchoolResult AsTeacher(Work work)
    {
        SchoolConnection connection;
        if (SchoolResult opened = connection.Open(server->ConnectionString(QStringLiteral("meier")));
            !opened.Ok())
            return opened;
        // Declared after the connection, so this handle is gone before the connection closes.
        QSqlDatabase db = connection.Database();
        return work(db);
    }

    static inline std::unique_ptr<SchoolTestServer> server;
};

// The server's rule is the program's: the same histories give the same states, also with another bound.
TEST_F(ClassFactsTest, TheServerJudgesAFactAsTheProgramDoes)
{
    // Each history runs from the oldest answer to the newest. Times such as 3.1, 4 and 4.5 lie
    // between the two bounds tested below, so they are too slow for the one and quick enough for
    // the other.
    const QList<QList<Answer>> histories = {
        {{true, 1.5}},
        {{false, 1.5}},
        {{true, 2.5}, {true, 1.8}},
        {{true, 3}, {true, 3}},
        {{true, 1}, {true, 3.1}},
        {{true, 7}, {true, 1}},
        {{true, 1}, {true, 1}, {false, 1}},
        {{false, 1}, {true, 1}},
        {{false, 1}, {true, 2}, {true, 2}},
        {{true, 4}, {true, 4.5}},
    };
    QString statements;
    for (int i = 0; i < histories.size(); ++i) {
        int series = 0;
        // Each answer in a series of its own, uploaded newest first: the order of arrival must not matter.
        for (auto answer = histories[i].crbegin(); answer != histories[i].crend(); ++answer) {
            // Counts down while the loop runs from the newest answer: with three answers the
            // newest gets series 3 and the oldest series 1. The posed times therefore keep the
            // true order although the rows are inserted the other way round.
            const int number = int(histories[i].crend() - answer);
            statements += seriesSql(100 + i, QStringLiteral("K%1").arg(i), QStringLiteral("rule"), number,
                                    {{QStringLiteral("6 \u00B7 7 = "), *answer}});
            ++series;
        }
        // A cancelled exercise and no basic fact at all change nothing.
        statements +=
            QStringLiteral(
                "INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, "
                "outcome, retries, seconds) SELECT gen_random_uuid(), id, 99, '2027-01-01T00:00:00Z', "
                "'6 \u00B7 7 = ', '[]', '42', 'cancelled', 0, 1 FROM pimo.series WHERE child_id = '%1' "
                "LIMIT 1;")
                .arg(childId(100 + i));
        // Series 50 falls at minutes 5001 and 5002, later than the whole history. Both answers are
        // wrong and slow, so they would show in the state if the server took a sum of three
        // numbers or an unknown for a fact.
        statements += seriesSql(
            100 + i, QStringLiteral("K%1").arg(i), QStringLiteral("rule"), 50,
            {{QStringLiteral("3+2+1 = "), {false, 9}}, {QStringLiteral("dann a + 7 = "), {false, 9}}});
    }
    ASSERT_EQ(Sql(statements), QString());
    for (const double bound : {3.0, 5.0}) {
        for (int i = 0; i < histories.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "history " << i << ", bound " << bound);
            // The program's side of the comparison. The answers are posted oldest first at minutes
            // 1, 2, 3; the server's rows have other times, but the same order.
            FactHistory history;
            int minute = 0;
            for (const Answer &answer : histories[i])
                history.Post({recordfixture::at(0, ++minute), answer.FirstTry, answer.Seconds});
            // Puts the program's state into the word the server uses for it.
            const QString expected = [&] {
                switch (FactFluency::StateOf(history, bound)) {
                case State::Sure:
                    return QStringLiteral("sure");
                case State::Right:
                    return QStringLiteral("right");
                case State::Practising:
                    return QStringLiteral("practising");
                case State::New:
                    break;
                }
                return QStringLiteral("new");
            }();
            EXPECT_EQ(
                server
                    ->SuperuserValue(QStringLiteral("SELECT pimo.fact_state(f, %1) FROM pimo.child_facts f "
                                                    "WHERE child_id = '%2'")
                                         .arg(bound)
                                         .arg(childId(100 + i)))
                    .toString(),
                expected);
            // The number of times posed equals the length of the history, so the cancelled
            // exercise was not counted either.
            EXPECT_EQ(server
                          ->SuperuserValue(
                              QStringLiteral("SELECT posed FROM pimo.child_facts WHERE child_id = '%1'")
                                  .arg(childId(100 + i)))
                          .toInt(),
                      histories[i].size());
        }
    }
    // Looks at the whole table, not just at this test's children. It holds because the class test,
    // which adds plus and divided facts, comes later in this file.
    EXPECT_EQ(server
                  ->SuperuserValue(
                      QStringLiteral("SELECT count(*) FROM pimo.child_facts WHERE operation <> 'times'"))
                  .toInt(),
              0)
        << "long exercises and unknowns are no facts";
}

// Four children cover the cases for 3 + 4: Anna has it right and quick twice, which is sure; Ben
// has it wrong once; Cara has not met it; Dora is as sure as Anna but in the other class.
TEST_F(ClassFactsTest, TheClassGridShowsTheShareSureAndWhoIsNotSure)
{
    const Answer quick{true, 1};
    ASSERT_EQ(
        Sql(seriesSql(1, QStringLiteral("Anna"), QStringLiteral("2a"), 1,
                      {{QStringLiteral("3 + 4 = "), quick},
                       {QStringLiteral("3 + 4 = "), quick},
                       {QStringLiteral("56 : 8 = "), quick},
                       {QStringLiteral("56 : 8 = "), quick}}) +
            seriesSql(2, QStringLiteral("Ben"), QStringLiteral("2a"), 1,
                      {{QStringLiteral("3 + 4 = "), {false, 2}}, {QStringLiteral("17 + 2 = "), quick}}) +
            seriesSql(3, QStringLiteral("Cara"), QStringLiteral("2a"), 1,
                      {{QStringLiteral("1 + 1 = "), quick}}) +
            seriesSql(4, QStringLiteral("Dora"), QStringLiteral("2b"), 1,
                      {{QStringLiteral("3 + 4 = "), quick}, {QStringLiteral("3 + 4 = "), quick}})),
        QString());
    ClassFacts facts;
    // The bound of 3 seconds is given on loading. The overviews below come from what was loaded,
    // after the connection has closed.
    const SchoolResult loaded = AsTeacher([&](QSqlDatabase &db) { return facts.Load(db, 3); });
    ASSERT_TRUE(loaded.Ok()) << loaded.Message().toStdString();

    const FactOverview class2a = facts.Overview(QStringLiteral("2a"));
    ASSERT_FALSE(class2a.Grids.isEmpty());
    const FactOverview::Grid &plus = class2a.Grids.front();
    // One of three: Cara counts among the children of the class although she was never asked this
    // fact.
    EXPECT_EQ(plus.At(3, 4).Sure, 1);
    EXPECT_EQ(plus.At(3, 4).Children, 3);
    EXPECT_EQ(plus.At(3, 4).Description, QStringLiteral("3 + 4: bei 1 von 3 Kindern sicher"));
    // Ben's 17 + 2 opens the second plus grid; Geteilt has Anna's 56 : 8.
    EXPECT_EQ(class2a.Grids.size(), 5);
    // 56 : 8 = 7 is found at (6, 7), one less than the quotient and the divisor, whereas 3 + 4 is
    // found at (3, 4) itself.
    EXPECT_EQ(class2a.Grids.back().At(6, 7).Sure, 1);

    // An empty class name takes the whole school, which adds Dora to those who are sure.
    const FactOverview school = facts.Overview(QString());
    EXPECT_EQ(school.Grids.front().At(3, 4).Sure, 2);
    // A lower bound, since the children of the first test are in the database too when it has run
    // before.
    EXPECT_GE(school.Grids.front().At(3, 4).Children, 4);

    QList<ClassFacts::Child> children;
    const SchoolResult listed = AsTeacher([&](QSqlDatabase &db) {
        return ClassFacts::NotSure(db, QStringLiteral("2a"), {Op::Plus, 3, 4}, 3, children);
    });
    ASSERT_TRUE(listed.Ok()) << listed.Message().toStdString();
    // Anna is sure and left out. Ben, who had it wrong, and Cara, who has not met it, are both
    // listed.
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0].Name, QStringLiteral("Ben"));
    EXPECT_EQ(children[0].State, State::Practising);
    EXPECT_EQ(children[1].Name, QStringLiteral("Cara"));
    EXPECT_EQ(children[1].State, State::New);

    // A child's own grids from the server's rows, judged by the same rule.
    FactTable::Facts ben;
    ASSERT_TRUE(AsTeacher([&](QSqlDatabase &db) { return ClassFacts::OfChild(db, childId(2), ben); }).Ok());
    EXPECT_EQ(ben.size(), 2);
    EXPECT_EQ(FactFluency::StateOf(ben.value({Op::Plus, 3, 4}), 3), State::Practising);
    // Right and quick but only once, which is not yet sure.
    EXPECT_EQ(FactFluency::StateOf(ben.value({Op::Plus, 17, 2}), 3), State::Right);
    EXPECT_DOUBLE_EQ(ben.value({Op::Plus, 3, 4}).Last->Seconds, 2);
    // The second exercise of series 1, so minute 1 * 100 + 2.
    EXPECT_EQ(ben.value({Op::Plus, 17, 2}).Last->At, recordfixture::at(0, 102));
    EXPECT_EQ(FactOverview::OfChild(ben, 3).Grids.size(), 5);

    // An exercise deleted by the administrator no longer counts.
    ASSERT_EQ(
        Sql(QStringLiteral("DELETE FROM pimo.exercise e USING pimo.series s WHERE s.id = e.series_id AND "
                           "s.child_id = '%1' AND e.text = '3 + 4 = '")
                .arg(childId(2))),
        QString());
    // The same list is passed again and still has two entries afterwards, so it is filled anew and
    // not added to.
    ASSERT_TRUE(AsTeacher([&](QSqlDatabase &db) {
                    return ClassFacts::NotSure(db, QStringLiteral("2a"), {Op::Plus, 3, 4}, 3, children);
                }).Ok());
    ASSERT_EQ(children.size(), 2);
    // With his one answer to 3 + 4 gone Ben is back to new, but he stays on the list as a child of
    // the class.
    EXPECT_EQ(children[0].State, State::New);
}

} // namespace
