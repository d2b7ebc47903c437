// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolUpload.h"
#include "pgserver/SchoolTestServer.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"
#include "records/school/SchoolUploader.h"
#include "support/TestDirectories.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

using recordfixture::Posed;

// As the children's dialog makes them: a UUID per child.
QString ChildId(const QString &name)
{
    return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces);
}

// Waits until the uploader has finished more passes than before; false after the time.
bool WaitForPass(QSignalSpy &passes, qsizetype before, int seconds = 10)
{
    for (int waited = 0; passes.count() <= before && waited < seconds * 10; ++waited)
        passes.wait(100);
    return passes.count() > before;
}

// A computer's record in the data directory of the test, and a school database on a server of the
// test's own with a pupils' login for this computer.
class SchoolUploadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Server.StartWithLogins());
        Store = std::make_unique<RecordStore>(Dirs.DataFile(QStringLiteral("pimo.sqlite")));
    }

    SchoolUploadConfig Config(const QString &login = QStringLiteral("raum1")) const
    {
        return {Server.ConnectionString(login), Dirs.DataFile(QStringLiteral("pimo.sqlite")),
                QStringLiteral("pc-3"), QStringLiteral("2a"), Dirs.DataFile(QStringLiteral("plaene.json"))};
    }

    // A series of three exercises as the child finished it, stored in the local record.
    void Practise(int count = 1, const QString &child = QStringLiteral("Anna"))
    {
        for (int i = 0; i < count; ++i) {
            const QList<Posed> posed{{"7 + 5 = ", 12, ExerciseOutcome::FirstTry, {"12"}},
                                     {"8 + 6 = ", 14, ExerciseOutcome::AfterRetry, {"13", "14"}},
                                     {"9 + 9 = ", 18, ExerciseOutcome::SolutionShown, {"17", "16"}}};
            const SeriesRecord series =
                recordfixture::series(child.isEmpty() ? QString() : ChildId(child), child,
                                      QStringLiteral("plus-20"), recordfixture::at(0, Practised++), posed);
            ASSERT_TRUE(Store->Save(series));
        }
    }

    // One pass on the test's thread, as the upload thread runs it; the problem it stopped at.
    std::string Pass(const QString &login = QStringLiteral("raum1"))
    {
        SchoolUploadWorker worker(Config(login));
        QString problem = QStringLiteral("no pass");
        QObject::connect(&worker, &SchoolUploadWorker::PassDone,
                         [&](int, const QString &said) { problem = said; });
        worker.Upload();
        return problem.toStdString();
    }

    qint64 OnServer(const char *table) const
    {
        return Server.SuperuserValue(QStringLiteral("SELECT count(*) FROM pimo.%1").arg(QLatin1String(table)))
            .toLongLong();
    }

    // The first value of a query on the computer's record.
    QVariant LocalValue(const QString &sql) const
    {
        const QString name = QStringLiteral("local-check");
        QVariant value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(Dirs.DataFile(QStringLiteral("pimo.sqlite")));
            QSqlQuery query(db);
            if (db.open() && query.exec(sql) && query.next())
                value = query.value(0);
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }

    // Rows waiting to go up (not those set aside).
    qint64 Pending() const
    {
        const QVariant rows = LocalValue(QStringLiteral(
            "SELECT (SELECT count(*) FROM series WHERE uploaded_at IS NULL AND not_uploadable IS NULL)"
            " + (SELECT count(*) FROM exercise WHERE uploaded_at IS NULL AND not_uploadable IS NULL)"));
        return rows.isValid() ? rows.toLongLong() : -1;
    }

    // Waits, pass by pass, until a pass has gone through and nothing is pending; false after the time.
    bool WaitUntilUploaded(const SchoolUploader &uploader, QSignalSpy &passes, int seconds) const
    {
        QElapsedTimer waited;
        waited.start();
        while (!(uploader.LastProblem().isEmpty() && Pending() == 0) && waited.elapsed() < seconds * 1000)
            WaitForPass(passes, passes.count(), 1);
        return uploader.LastProblem().isEmpty() && Pending() == 0;
    }

    // Every series practised is on the server once, with its exercises, counted once in the totals.
    void ExpectAllOnce()
    {
        EXPECT_EQ(Pending(), 0);
        EXPECT_EQ(OnServer("series"), Practised);
        EXPECT_EQ(OnServer("exercise"), 3 * Practised);
        EXPECT_EQ(Server.SuperuserValue(QStringLiteral("SELECT sum(exercises) FROM pimo.child_kind_totals"))
                      .toLongLong(),
                  3 * Practised);
    }

    TestDirectories Dirs;
    SchoolTestServer Server;
    std::unique_ptr<RecordStore> Store;
    int Practised = 0;
};

// A series is written while the child plays it; the school gets it once it has ended (or was broken off),
// whole, and never a half of it that would stay so on the server.
TEST_F(SchoolUploadTest, AnOpenSeriesGoesUpOnceItHasEnded)
{
    Practise(1);
    SeriesRecord playing = recordfixture::series(ChildId(QStringLiteral("Anna")), QStringLiteral("Anna"),
                                                 QStringLiteral("plus-20"), recordfixture::at(1),
                                                 {{"1 + 2 = ", 3, ExerciseOutcome::FirstTry, {"3"}},
                                                  {"2 + 2 = ", 4, ExerciseOutcome::FirstTry, {"4"}}});
    const QList<ExerciseRecord> both = playing.Exercises;
    playing.Status = SeriesRecord::State::Open;
    playing.Exercises = {both[0]};
    ASSERT_TRUE(Store->Save(playing));
    EXPECT_EQ(Pass(), "");
    EXPECT_EQ(OnServer("series"), 1);
    EXPECT_EQ(OnServer("exercise"), 3) << "nothing of the open series";

    playing.Status = SeriesRecord::State::Ended;
    playing.Exercises = {both[1]};
    playing.RightCount = 2;
    ASSERT_TRUE(Store->Save(playing));
    EXPECT_EQ(Pass(), "");
    EXPECT_EQ(OnServer("series"), 2);
    EXPECT_EQ(OnServer("exercise"), 5);
    EXPECT_EQ(Server
                  .SuperuserValue(
                      QStringLiteral("SELECT right_count FROM pimo.series WHERE id = '%1'").arg(playing.Id))
                  .toInt(),
              2);
}

TEST_F(SchoolUploadTest, EveryRowArrivesOnceWithItsChildAndComputer)
{
    Practise(2);
    Practise(1, QString());
    EXPECT_EQ(Pass(), "");
    ExpectAllOnce();
    EXPECT_EQ(OnServer("children"), 1) << "practice without a name has no child row";
    const auto value = [this](const char *sql) {
        return Server.SuperuserValue(QString::fromUtf8(sql)).toString().toStdString();
    };
    EXPECT_EQ(value("SELECT answers::text FROM pimo.exercise WHERE text = '8 + 6 = ' LIMIT 1"),
              "[\"13\", \"14\"]");
    EXPECT_EQ(value("SELECT rows_uploaded FROM pimo.computers WHERE name = 'pc-3'"), "12");
    EXPECT_EQ(value("SELECT count(*) FROM pimo.series WHERE class = '2a' AND computer = 'pc-3'"), "3");

    EXPECT_EQ(Pass(), "");
    Practise();
    EXPECT_EQ(Pass(), "");
    ExpectAllOnce();
}

// The server goes away in the middle of practice and comes back: practice never notices, nothing is
// lost, and the background retry brings the rows without being asked again.
TEST_F(SchoolUploadTest, ServerStoppedMidSeriesAndStartedAgain)
{
    SchoolUploader uploader(Config());
    QSignalSpy passes(&uploader, &SchoolUploader::PassDone);
    Practise();
    uploader.RequestUpload();
    ASSERT_TRUE(WaitForPass(passes, 0));
    EXPECT_EQ(uploader.LastProblem().toStdString(), "");

    ASSERT_TRUE(Server.Stop());
    Practise();
    uploader.RequestUpload();
    ASSERT_TRUE(WaitForPass(passes, 1));
    EXPECT_TRUE(uploader.LastProblem().startsWith(QLatin1String("Die Schul-Datenbank ist nicht erreichbar")))
        << uploader.LastProblem().toStdString();
    Practise();
    EXPECT_EQ(Pending(), 8);

    ASSERT_TRUE(Server.Start());
    // No request: a retry after the last failure finds the server back.
    EXPECT_TRUE(WaitUntilUploaded(uploader, passes, 4 * SchoolUploadWorker::RetrySeconds(3)))
        << uploader.LastProblem().toStdString();
    ExpectAllOnce();
    EXPECT_EQ(uploader.ConfirmedRows(), 12);
}

// SIGKILL of the server while a batch is on its way: the batch is lost on the server as a whole and sent
// again, so no row is lost or doubled, in the rows or in the totals.
TEST_F(SchoolUploadTest, ServerKilledDuringABatch)
{
    Practise(3 * SchoolUpload::SeriesPerBatch);
    // Each insert of exercises waits a moment, so that the kill lands inside a batch.
    ASSERT_EQ(
        Server.SuperuserSql(QStringLiteral("CREATE FUNCTION pimo.slow() RETURNS trigger LANGUAGE plpgsql AS "
                                           "$$ BEGIN PERFORM pg_sleep(0.4); RETURN NULL; END $$; "
                                           "CREATE TRIGGER slow BEFORE INSERT ON pimo.exercise FOR EACH "
                                           "STATEMENT EXECUTE FUNCTION pimo.slow()")),
        QString());
    SchoolUploader uploader(Config());
    QSignalSpy passes(&uploader, &SchoolUploader::PassDone);
    uploader.RequestUpload();
    // Once the first batch is in, the second is under way.
    for (int i = 0; i < 200 && OnServer("series") < SchoolUpload::SeriesPerBatch; ++i)
        QThread::msleep(20);
    ASSERT_GE(OnServer("series"), SchoolUpload::SeriesPerBatch);
    ASSERT_TRUE(Server.Kill());
    ASSERT_TRUE(WaitForPass(passes, 0));
    EXPECT_FALSE(uploader.LastProblem().isEmpty());
    EXPECT_GT(Pending(), 0);

    ASSERT_TRUE(Server.Start());
    ASSERT_EQ(Server.SuperuserSql(QStringLiteral("DROP TRIGGER slow ON pimo.exercise")), QString());
    uploader.RequestUpload();
    EXPECT_TRUE(WaitUntilUploaded(uploader, passes, 4 * SchoolUploadWorker::RetrySeconds(3)))
        << uploader.LastProblem().toStdString();
    ExpectAllOnce();
}

// A server slower than the bound counts as unreachable for the moment; the rows wait.
TEST_F(SchoolUploadTest, SlowServerIsLeftForLater)
{
    Practise();
    ASSERT_EQ(Server.SuperuserSql(
                  QStringLiteral("ALTER ROLE raum1 SET statement_timeout = 0; "
                                 "CREATE FUNCTION pimo.slow() RETURNS trigger LANGUAGE plpgsql AS "
                                 "$$ BEGIN PERFORM pg_sleep(%1); RETURN NULL; END $$; "
                                 "CREATE TRIGGER slow BEFORE INSERT ON pimo.series FOR EACH STATEMENT "
                                 "EXECUTE FUNCTION pimo.slow()")
                      .arg(SchoolConnection::TimeoutSeconds + 2)),
              QString());
    EXPECT_NE(Pass().find("statement timeout"), std::string::npos);
    EXPECT_EQ(Pending(), 4);
    EXPECT_EQ(OnServer("series"), 0);
    ASSERT_EQ(Server.SuperuserSql(QStringLiteral("DROP TRIGGER slow ON pimo.series")), QString());
    EXPECT_EQ(Pass(), "");
    ExpectAllOnce();
}

// A database the server set up for another version, or a write it refuses, keeps the rows waiting with a
// German message; the record itself goes on being written.
TEST_F(SchoolUploadTest, WrongVersionAndRefusedWritesKeepRowsWaiting)
{
    Practise();
    ASSERT_EQ(Server.SuperuserSql(QStringLiteral("INSERT INTO pimo.schema_version (version) VALUES (%1)")
                                      .arg(SchoolSchema::Version + 1)),
              QString());
    EXPECT_NE(Pass().find("Schema-Version " + std::to_string(SchoolSchema::Version + 1)), std::string::npos);
    Practise();
    EXPECT_EQ(Pending(), 8);

    ASSERT_EQ(Server.SuperuserSql(QStringLiteral("DELETE FROM pimo.schema_version WHERE version > %1; "
                                                 "REVOKE INSERT ON pimo.exercise FROM pimo_schueler")
                                      .arg(SchoolSchema::Version)),
              QString());
    EXPECT_EQ(Pass().rfind("Die Schul-Datenbank hat die Ergebnisse nicht angenommen", 0), 0u);
    EXPECT_EQ(OnServer("series"), 0) << "a batch is taken whole or not at all";
    EXPECT_EQ(Pending(), 8);

    ASSERT_EQ(Server.SuperuserSql(QStringLiteral("GRANT INSERT ON pimo.exercise TO pimo_schueler")),
              QString());
    EXPECT_EQ(Pass(), "");
    ExpectAllOnce();
}

// Runs statements on the local record as a hand (or a broken disk) might have changed it.
void Poison(const QString &file, const QStringList &statements)
{
    const QString name = QStringLiteral("poison");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

struct BadRow
{
    const char *Name;
    const char *Table; // the row of the series' number or of its first exercise
    const char *Change;
    const char *Reason; // a part of the German reason the row is set aside with
};

// The kinds of broken row a computer's record was found with: each is set aside with its reason, and
// every other row arrives, exactly once, also on a second pass.
TEST_F(SchoolUploadTest, EachKindOfBadRowIsSetAsideAndTheRestArrivesOnce)
{
    const BadRow bad[] = {
        {"AnswersThatAreNoJson", "exercise", "answers = 'kein json'", "Antworten"},
        {"NulInAnswers", "exercise", "answers = '[\"1\\u0000\"]'", "Antworten"},
        {"TimestampAsWords", "series", "started_at = 'gestern'", "Zeitpunkt"},
        {"EmptyStart", "series", "started_at = ''", "Zeitpunkt"},
        {"EmptyNameWithAnId", "series", "child_name = ''", "keinen Namen"},
        {"NameOf300Characters", "series", "child_name = replace(hex(zeroblob(300)), '00', 'x')", "Name"},
        {"LimitBeyondTheIntegers", "series", "\"limit\" = 1099511627776", "Grenze"},
        {"TextInSeconds", "exercise", "seconds = 'lange'", "Sekunden"},
    };
    const int kinds = int(std::size(bad));
    Practise(2 * kinds);
    QStringList statements;
    for (int i = 0; i < kinds; ++i) {
        // Every other series carries one bad row; its ordinal is 2i + 1.
        const QString row =
            QLatin1String(bad[i].Table) == QLatin1String("series")
                ? QStringLiteral("ordinal = %1").arg(2 * i + 1)
                : QStringLiteral("ordinal = (SELECT min(e.ordinal) FROM exercise e JOIN series s ON "
                                 "s.id = e.series_id WHERE s.ordinal = %1)")
                      .arg(2 * i + 1);
        statements << QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                          .arg(QLatin1String(bad[i].Table), QString::fromUtf8(bad[i].Change), row);
    }
    Poison(Dirs.DataFile(QStringLiteral("pimo.sqlite")), statements);

    EXPECT_EQ(Pass(), "");
    const int badSeries = int(std::count_if(
        std::begin(bad), std::end(bad), [](const BadRow &row) { return qstrcmp(row.Table, "series") == 0; }));
    const int badExercises = kinds - badSeries;
    const qint64 series = 2 * kinds - badSeries;
    const qint64 exercises = 3 * series - badExercises;
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(OnServer("series"), series);
    EXPECT_EQ(OnServer("exercise"), exercises);
    for (int i = 0; i < kinds; ++i) {
        const QString table = QString::fromUtf8(bad[i].Table);
        const QVariant reason = LocalValue(
            table == QLatin1String("series")
                ? QStringLiteral("SELECT not_uploadable FROM series WHERE ordinal = %1").arg(2 * i + 1)
                : QStringLiteral(
                      "SELECT e.not_uploadable FROM exercise e JOIN series s ON s.id = e.series_id "
                      "WHERE s.ordinal = %1 AND e.not_uploadable IS NOT NULL")
                      .arg(2 * i + 1));
        EXPECT_TRUE(reason.toString().contains(QString::fromUtf8(bad[i].Reason)))
            << bad[i].Name << ": " << reason.toString().toStdString();
    }
    // A series set aside takes its exercises along; the teacher sees how many rows the computer kept back.
    const qint64 setAside = badSeries * 4 + badExercises;
    EXPECT_EQ(
        LocalValue(QStringLiteral("SELECT (SELECT count(*) FROM series WHERE not_uploadable IS NOT NULL) + "
                                  "(SELECT count(*) FROM exercise WHERE not_uploadable IS NOT NULL)"))
            .toLongLong(),
        setAside);
    EXPECT_EQ(
        Server.SuperuserValue(QStringLiteral("SELECT refused_rows FROM pimo.computers WHERE name = 'pc-3'"))
            .toLongLong(),
        setAside);

    EXPECT_EQ(Pass(), "");
    Practise();
    EXPECT_EQ(Pass(), "");
    EXPECT_EQ(OnServer("series"), series + 1);
    EXPECT_EQ(OnServer("exercise"), exercises + 3);
}

// A rule of the server that the computer cannot know refuses one exercise of a batch: the batch is
// halved until that exercise is found; it is set aside, every other row arrives once.
TEST_F(SchoolUploadTest, RefusedBatchIsHalvedUntilTheRefusedRowIsFound)
{
    Practise(20);
    const QString refused = LocalValue(QStringLiteral("SELECT e.id FROM exercise e JOIN series s ON s.id = "
                                                      "e.series_id WHERE s.ordinal = 13 AND e.seq = 2"))
                                .toString();
    ASSERT_FALSE(refused.isEmpty());
    ASSERT_EQ(Server.SuperuserSql(QStringLiteral("ALTER TABLE pimo.exercise ADD CONSTRAINT not_this "
                                                 "CHECK (id <> '%1')")
                                      .arg(refused)),
              QString());
    EXPECT_EQ(Pass(), "");
    EXPECT_EQ(OnServer("series"), 20);
    EXPECT_EQ(OnServer("exercise"), 59);
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(LocalValue(QStringLiteral("SELECT not_uploadable FROM exercise WHERE id = '%1'").arg(refused))
                  .toString(),
              QStringLiteral("Vom Schul-Server als unplausibel abgelehnt."));
    EXPECT_EQ(Server.SuperuserValue(QStringLiteral("SELECT sum(exercises) FROM pimo.child_kind_totals"))
                  .toLongLong(),
              59);
}

// A child another class's computer added first: the server refuses her series from this class, and says
// why in the German words of its rule.
TEST_F(SchoolUploadTest, ChildOfAnotherClassIsSetAsideWithTheServersSentence)
{
    ASSERT_TRUE(Server.AddLogin(QStringLiteral("raum9"), QStringLiteral("IN ROLE pimo_schueler")));
    Practise();
    {
        SchoolUploadConfig elsewhere = Config(QStringLiteral("raum9"));
        elsewhere.Computer = QStringLiteral("pc-9");
        elsewhere.SchoolClass = QStringLiteral("3c");
        SchoolUploadWorker worker(elsewhere);
        worker.Upload();
    }
    ASSERT_EQ(OnServer("series"), 1);
    Practise();
    EXPECT_EQ(Pass(), "");
    EXPECT_EQ(OnServer("series"), 1);
    EXPECT_EQ(
        LocalValue(QStringLiteral("SELECT not_uploadable FROM series WHERE ordinal = 2")).toString(),
        QStringLiteral("Vom Schul-Server abgelehnt: Das Kind der Reihe gehört zu einer anderen Klasse."));
}

// A name another login has claimed is no bad row: every row waits, with the reason for the administrator.
TEST_F(SchoolUploadTest, ComputerNameOfAnotherLoginKeepsTheRowsWaiting)
{
    ASSERT_TRUE(Server.AddLogin(QStringLiteral("raum2"), QStringLiteral("IN ROLE pimo_schueler")));
    Practise();
    EXPECT_EQ(Pass(QStringLiteral("raum2")), "");
    Practise();
    EXPECT_NE(Pass().find("gehört der Anmeldung raum2"), std::string::npos);
    EXPECT_EQ(Pending(), 4);
    EXPECT_EQ(
        LocalValue(QStringLiteral("SELECT count(*) FROM series WHERE not_uploadable IS NOT NULL")).toInt(),
        0);
}

TEST(SchoolUploadWorkerTest, RetryPausesGrowToAMinute)
{
    const std::pair<int, int> pauses[] = {{0, 0},  {1, 2},  {2, 4},  {3, 8},
                                          {5, 32}, {6, 60}, {7, 60}, {1000, 60}};
    for (const auto &[failures, seconds] : pauses)
        EXPECT_EQ(SchoolUploadWorker::RetrySeconds(failures), seconds) << failures << " failures";
}

} // namespace
