// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolSchema.h"
#include "pgserver/PgTestServer.h"
#include "records/school/SchoolConnection.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One server for the file; each test gets a database of its own, owned by a login that may create roles,
// as the administrator's would be.
class SchoolSchemaTest : public ::testing::Test
{
protected:
    // GoogleTest calls this once before the first test of the suite, which spares a server start
    // per test. The login gets CREATEROLE because the set-up creates the group roles for pupils
    // and teachers.
    static void SetUpTestSuite()
    {
        server = std::make_unique<PgTestServer>();
        ASSERT_TRUE(server->Start());
        ASSERT_TRUE(server->AddLogin(QStringLiteral("verwalter"), QStringLiteral("CREATEROLE")));
    }
    // Releases the server when the suite ends instead of leaving it to the destruction of static
    // objects at exit.
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        // The counter is static because GoogleTest builds a new fixture object for each test. The
        // names run schule1, schule2 and so on, so no test meets another's tables.
        Database = QStringLiteral("schule%1").arg(++databases);
        // Sent to the database "postgres", since the new one doesn't exist yet. An empty answer
        // means success.
        ASSERT_EQ(server->SuperuserSql(QStringLiteral("CREATE DATABASE %1 OWNER verwalter").arg(Database),
                                       QStringLiteral("postgres")),
                  QString());
    }

    QString Setting(const QString &login) const { return server->ConnectionString(login, Database); }

    // A login of this test's own in a group role; empty when it could not be made.
    QString Login(const char *name, const char *group) const
    {
        // Logins belong to the whole server, not to one database. The prefix keeps the same short
        // name apart between tests, as in schule3_raum12.
        const QString login = Database + QLatin1Char('_') + QLatin1String(name);
        return server->AddLogin(login, QStringLiteral("IN ROLE %1").arg(QLatin1String(group))) ? login
                                                                                               : QString();
    }

    // Opens a connection of its own on each call, so two threads can run it at once; Qt allows a
    // connection to be used only in the thread that created it. When the connection fails, from
    // keeps the caller's value.
    SchoolResult Migrate(int &from) const
    {
        SchoolConnection connection;
        if (SchoolResult opened = connection.Open(Setting(QStringLiteral("verwalter")), 0); !opened.Ok())
            return opened;
        QSqlDatabase db = connection.Database();
        return SchoolSchema::Migrate(db, from);
    }

    void Migrate() const
    {
        int from = -1;
        // An ASSERT inside a helper returns from the helper alone; the calling test records the
        // failure and carries on.
        const SchoolResult result = Migrate(from);
        ASSERT_TRUE(result.Ok()) << result.Message().toStdString();
    }

    // Runs one statement as that login; the server's error text, empty when it succeeded. rows: how many
    // rows a query returned.
    QString As(const QString &login, const QString &sql, int *rows = nullptr, QString *code = nullptr) const
    {
        // A new connection for each call, so no transaction or session setting carries over.
        // Several statements in one text go to PostgreSQL together and run as one transaction: if
        // the insert fails, the claim before it is undone too.
        SchoolConnection connection;
        if (SchoolResult opened = connection.Open(Setting(login)); !opened.Ok())
            return opened.Message();
        QSqlQuery query(connection.Database());
        if (!query.exec(sql)) {
            // Written only when the statement itself fails. After a success or a failed connection
            // the variable keeps its old value, so a caller that compares codes should start with
            // an empty one.
            if (code)
                *code = query.lastError().nativeErrorCode();
            return query.lastError().databaseText();
        }
        // Set to 0 before counting, so a variable reused from an earlier call doesn't add up.
        if (rows) {
            *rows = 0;
            while (query.next())
                ++*rows;
        }
        return {};
    }

    // Static, as SetUpTestSuite runs without a fixture object; inline lets the definition stand
    // inside the class.
    static inline std::unique_ptr<PgTestServer> server;
    static inline int databases = 0;
    QString Database;
};

// A computer's upload claims its name first, as Pimo does.
const QString Child = QStringLiteral(
    "SELECT pimo.mark_upload('raum12-pc3', '2a'); "
    "INSERT INTO pimo.children (id, name, class, computer) VALUES "
    "('11111111-1111-4111-8111-111111111111', 'Anna', '2a', 'raum12-pc3') ON CONFLICT DO NOTHING");
// Needs Child to have run before it: the child's id, class and computer name are the ones claimed
// and inserted there. ON CONFLICT DO NOTHING turns a repeated upload of the same id into a no-op.
const QString Series = QStringLiteral(
    "INSERT INTO pimo.series (id, child_id, child_name, class, computer, command, kind, title, "
    "\"limit\", started_at, ended_at, count, right_count, rewarded, reward) VALUES "
    "('22222222-2222-4222-8222-222222222222', '11111111-1111-4111-8111-111111111111', 'Anna', "
    "'2a', 'raum12-pc3', 5002, 'plus-10', ' Aufgaben < 10', 10, '2026-12-22T09:00:00Z', "
    "'2026-12-22T09:03:00Z', 5, 5, true, 'pokal.bmp') ON CONFLICT DO NOTHING");
// Refers to the id in Series and so comes last of the three.
const QString Exercise = QStringLiteral(
    "INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, outcome, "
    "retries, seconds) VALUES ('33333333-3333-4333-8333-333333333333', "
    "'22222222-2222-4222-8222-222222222222', 1, '2026-12-22T09:00:01Z', '7 + 5 = ', "
    "'[\"11\",\"12\"]', '12', 'after_retry', 1, 4.5) ON CONFLICT DO NOTHING");

TEST_F(SchoolSchemaTest, SecondRunFindsTheSchemaAndChangesNothing)
{
    int from = -1;
    ASSERT_TRUE(Migrate(from).Ok());
    // 0 stands for a database that had no schema; the second run reports the version it found
    // instead.
    EXPECT_EQ(from, 0);
    ASSERT_TRUE(Migrate(from).Ok());
    EXPECT_EQ(from, SchoolSchema::Version);
    int rows = 0;
    EXPECT_EQ(As(QStringLiteral("verwalter"), QStringLiteral("SELECT * FROM pimo.schema_version"), &rows),
              QString());
    // The table keeps one row per version applied, so a second run that applied anything again
    // would show here.
    EXPECT_EQ(rows, SchoolSchema::Version);
}

// Two administrators starting the set-up at the same moment: the lock lets one build, the other find it.
TEST_F(SchoolSchemaTest, ConcurrentSetUpsBothSucceed)
{
    SchoolResult results[2];
    int froms[2] = {-1, -1};
    QThread *threads[2];
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop variable changes while the thread runs.
        // The two arrays are shared by reference, but each thread writes its own element.
        threads[i] = QThread::create([&, i] { results[i] = Migrate(froms[i]); });
        threads[i]->start();
    }
    for (QThread *thread : threads) {
        // The results may be read only after both threads have ended; the wait also keeps the
        // arrays alive for as long as they are written to.
        thread->wait();
        delete thread;
    }
    EXPECT_TRUE(results[0].Ok()) << results[0].Message().toStdString();
    EXPECT_TRUE(results[1].Ok()) << results[1].Message().toStdString();
    // Whichever comes first reports 0 and the other the full version, so the sum doesn't depend on
    // the order. Two builds would add up to 0, and two finds to twice the version.
    EXPECT_EQ(froms[0] + froms[1], SchoolSchema::Version);
}

TEST_F(SchoolSchemaTest, PupilsInsertOnceAndReadOnlyTheChildrenList)
{
    Migrate();
    const QString pupil = Login("raum12", SchoolSchema::PupilsRole);
    const QString teacher = Login("meier", SchoolSchema::TeachersRole);
    ASSERT_FALSE(pupil.isEmpty() || teacher.isEmpty());

    // The second round sends the same ids again, as a computer does that never learned its first
    // upload had arrived. It must succeed without adding rows.
    for (int upload = 0; upload < 2; ++upload) {
        for (const QString &insert : {Child, Series, Exercise})
            EXPECT_EQ(As(pupil, insert), QString()) << "upload " << upload;
    }
    int rows = 0;
    EXPECT_EQ(As(pupil, QStringLiteral("SELECT id, name, class FROM pimo.children"), &rows), QString());
    // Still one child after two uploads.
    EXPECT_EQ(rows, 1);
    for (const char *table : {"series", "exercise", "computers"})
        EXPECT_NE(As(pupil, QStringLiteral("SELECT * FROM pimo.%1").arg(QLatin1String(table))), QString())
            << table;
    EXPECT_NE(As(pupil, QStringLiteral("DELETE FROM pimo.series")), QString());
    EXPECT_NE(As(pupil, QStringLiteral("UPDATE pimo.exercise SET outcome = 'first_try'")), QString());

    // The teacher's login reads what the pupils' login could only write, and finds one row per
    // table despite the repeated upload.
    for (const char *table : {"series", "exercise", "children"}) {
        EXPECT_EQ(As(teacher, QStringLiteral("SELECT * FROM pimo.%1").arg(QLatin1String(table)), &rows),
                  QString());
        EXPECT_EQ(rows, 1) << table;
    }
    EXPECT_NE(As(teacher, Child.left(Child.indexOf(QLatin1String(" ON CONFLICT")))), QString());
}

// Should someone grant pupils more by hand, row-level security still shows them no one's results and
// keeps them from writing under another login.
TEST_F(SchoolSchemaTest, RowLevelSecurityHoldsAgainstAWiderGrant)
{
    Migrate();
    const QString pupil = Login("raum3", SchoolSchema::PupilsRole);
    const QString other = Login("raum4", SchoolSchema::PupilsRole);
    ASSERT_FALSE(pupil.isEmpty() || other.isEmpty());
    // The order is that of the references, child, series, exercise. The rows are the other
    // login's, so the first one has something it must not see.
    for (const QString &insert : {Child, Series, Exercise})
        ASSERT_EQ(As(other, insert), QString());
    // With this grant the table rights no longer stand in the way, and what is refused or hidden
    // from here on is the work of the row policies.
    ASSERT_EQ(
        server->SuperuserSql(
            QStringLiteral("GRANT SELECT, INSERT ON pimo.series, pimo.exercise TO pimo_schueler"), Database),
        QString());

    // Starts at -1, so that 0 can only come from a query that really ran.
    int rows = -1;
    // Row-level security filters a SELECT instead of refusing it: the statement succeeds and
    // returns no rows.
    EXPECT_EQ(As(pupil, QStringLiteral("SELECT * FROM pimo.series"), &rows), QString());
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(As(pupil, QStringLiteral("SELECT * FROM pimo.exercise"), &rows), QString());
    EXPECT_EQ(rows, 0);
    // A new id is needed first. With the old one, ON CONFLICT DO NOTHING could pass over the row
    // and report success.
    QString forged = Series;
    forged.replace(QLatin1String("22222222-2222-4222-8222-222222222222"),
                   QLatin1String("44444444-4444-4444-8444-444444444444"));
    // The closing parenthesis is part of the search text so that the column "rewarded" isn't
    // matched. The next replacement adds the value for the new column: the other login's name.
    forged.replace(QLatin1String("reward)"), QLatin1String("reward, uploaded_by)"));
    forged.replace(QLatin1String("'pokal.bmp')"), QStringLiteral("'pokal.bmp', '%1')").arg(other));
    EXPECT_NE(As(pupil, forged), QString());
}

TEST_F(SchoolSchemaTest, WrongSchemaVersionIsToldInGerman)
{
    const QString admin = QStringLiteral("verwalter");
    {
        SchoolConnection connection;
        ASSERT_TRUE(connection.Open(Setting(admin)).Ok());
        QSqlDatabase db = connection.Database();
        // The database is still empty here, as Migrate runs only after this block has closed its
        // connection.
        const SchoolResult missing = SchoolSchema::Check(db);
        EXPECT_TRUE(missing.Message().contains(QLatin1String("noch nicht eingerichtet")))
            << missing.Message().toStdString();
    }
    Migrate();
    // Imitates a database set up by a later program by entering a version one above the one this
    // code knows.
    ASSERT_EQ(As(admin, QStringLiteral("INSERT INTO pimo.schema_version (version) VALUES (%1)")
                            .arg(SchoolSchema::Version + 1)),
              QString());
    SchoolConnection connection;
    ASSERT_TRUE(connection.Open(Setting(admin)).Ok());
    QSqlDatabase db = connection.Database();
    const SchoolResult newer = SchoolSchema::Check(db);
    EXPECT_TRUE(newer.Message().contains(QStringLiteral("Schema-Version %1").arg(SchoolSchema::Version + 1)))
        << newer.Message().toStdString();
    int from = -1;
    const SchoolResult refused = Migrate(from);
    // Migrate has to stop with the same message as Check instead of working on a schema it doesn't
    // know.
    EXPECT_EQ(refused.Message(), newer.Message());
}

TEST_F(SchoolSchemaTest, OwnerWithoutRightToCreateRolesIsTold)
{
    // The empty options leave this login without CREATEROLE, which is the one right the test takes
    // away.
    ASSERT_TRUE(server->AddLogin(Database + QStringLiteral("_eigner"), QString()));
    // Roles are the cluster's: a database of an earlier test may have made them already. Rename them away.
    const QString rename =
        QStringLiteral("DO $$ BEGIN IF EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN "
                       "ALTER ROLE %1 RENAME TO %1_%2; END IF; END $$");
    // The database's name in the new role name keeps it unique, since role names are shared by the
    // whole server. A role that doesn't exist is passed over by the IF.
    for (const char *role : {SchoolSchema::PupilsRole, SchoolSchema::TeachersRole})
        ASSERT_EQ(server->SuperuserSql(rename.arg(QLatin1String(role), Database), Database), QString());
    // As the owner, the login may create a schema, so the missing right to create roles is what
    // the set-up fails on.
    ASSERT_EQ(
        server->SuperuserSql(QStringLiteral("ALTER DATABASE %1 OWNER TO %1_eigner").arg(Database), Database),
        QString());

    SchoolConnection connection;
    ASSERT_TRUE(connection.Open(Setting(Database + QStringLiteral("_eigner")), 0).Ok());
    QSqlDatabase db = connection.Database();
    int from = -1;
    const SchoolResult refused = SchoolSchema::Migrate(db, from);
    EXPECT_TRUE(refused.Message().contains(QLatin1String("CREATEROLE"))) << refused.Message().toStdString();
    int rows = -1;
    // The system catalogue is readable to every login, so the former owner can look. A SELECT
    // without columns still returns one empty row per match, which is enough for counting.
    EXPECT_EQ(As(QStringLiteral("verwalter"),
                 QStringLiteral("SELECT FROM pg_namespace WHERE nspname = 'pimo'"), &rows),
              QString());
    EXPECT_EQ(rows, 0) << "a failed set-up leaves nothing behind";
}

// A series row for the probes: id and child by number (0: none), the rest as given.
QString SeriesRow(int id, int child, const char *schoolClass, const char *computer, const char *count = "5",
                  const char *right = "5", const char *startedAt = "now()")
{
    // The number is padded to twelve digits to complete the UUID: id 3 ends in 000000000003. Time
    // and counts go in as bare SQL, which lets a caller pass "now() + interval '25 hours'", while
    // class and computer are put in quotes. Start and end get the same time.
    return QStringLiteral(
               "INSERT INTO pimo.series (id, child_id, child_name, class, computer, command, kind, "
               "title, \"limit\", started_at, ended_at, count, right_count, rewarded, reward) VALUES "
               "('%1', %2, 'Anna', '%3', '%4', 5002, 'plus-10', 'Plus', 10, %5, %5, %6, %7, false, '')")
        .arg(QStringLiteral("44444444-4444-4444-8444-%1").arg(id, 12, 10, QLatin1Char('0')),
             child ? QStringLiteral("'11111111-1111-4111-8111-%1'").arg(child, 12, 10, QLatin1Char('0'))
                   : QStringLiteral("NULL"),
             QLatin1String(schoolClass), QLatin1String(computer), QLatin1String(startedAt),
             QLatin1String(count), QLatin1String(right));
}

// Exercises into series number `series`: rows of them, the given columns' values.
QString ExerciseRows(int series, int rows, const char *seq = "1", const char *answers = "'[\"12\"]'",
                     const char *posedAt = "now()", const char *text = "'7 + 5 = '")
{
    // The ids are hashed from a random value and the row number, so repeated calls don't collide
    // on the key. The sequence number, times, answers and text are SQL expressions evaluated for
    // each row; with the default, every row gets number 1. The arg calls fill the lowest free
    // place first, so their order has to follow the numbering.
    return QStringLiteral("INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, "
                          "outcome, retries, seconds) SELECT md5(random()::text || i)::uuid, "
                          "'44444444-4444-4444-8444-%1', %3, %4, %6, %5, '12', 'first_try', 0, 1 "
                          "FROM generate_series(1, %2) i")
        .arg(series, 12, 10, QLatin1Char('0'))
        .arg(rows)
        .arg(QLatin1String(seq), QLatin1String(posedAt), QLatin1String(answers), QLatin1String(text));
}

// Codes beginning with PM are the schema's own. The others are PostgreSQL's: 23514 for a violated
// check constraint, 42501 for a missing privilege, 42883 for a function that doesn't exist with
// these arguments.
struct Probe
{
    const char *Name;
    QString Sql;      // run as the pupils' login of pc-2b, after it claimed its computer
    const char *Code; // the server's refusal
};

// What a child with a terminal tried with the pupils' login of its computer (pc-2b in class 2b): each is
// refused, and Anna of class 2a, on pc-2a of another login, keeps her figures.
TEST_F(SchoolSchemaTest, ForgedRowsOfAPupilsLoginAreRefused)
{
    Migrate();
    const QString anna = Login("anna", SchoolSchema::PupilsRole);
    const QString probe = Login("probe", SchoolSchema::PupilsRole);
    ASSERT_FALSE(anna.isEmpty() || probe.isEmpty());
    // Claim, child, series and exercises go in one call and in this order, as each builds on the
    // one before. The series counts 5 exercises and gets exactly 5.
    ASSERT_EQ(As(anna, QStringLiteral("SELECT pimo.mark_upload('pc-2a', '2a'); "
                                      "INSERT INTO pimo.children (id, name, class, computer) VALUES "
                                      "('11111111-1111-4111-8111-000000000001', 'Anna', '2a', 'pc-2a'); ") +
                           SeriesRow(1, 1, "2a", "pc-2a") + QLatin1Char(';') + ExerciseRows(1, 5)),
              QString());
    // Gives the probing login a series of its own that counts 100 exercises. The probe with 101
    // rows then goes one beyond what its series allows.
    ASSERT_EQ(As(probe, QStringLiteral("SELECT pimo.mark_upload('pc-2b', '2b'); ") +
                            SeriesRow(2, 0, "2b", "pc-2b", "100", "0")),
              QString());

    // The forged series use the unused number 3, so a refusal can't come from a key that is
    // already taken.
    const Probe probes[] = {
        {"SeriesUnderAnnasIdFromAnotherClass", SeriesRow(3, 1, "2b", "pc-2b"), "PM003"},
        {"SeriesClaimingAnnasClassOnItsOwnComputer", SeriesRow(3, 1, "2a", "pc-2b"), "PM002"},
        {"SeriesUnderAnotherLoginsComputer", SeriesRow(3, 1, "2a", "pc-2a"), "PM002"},
        {"SeriesOfAComputerNeverClaimed", SeriesRow(3, 0, "2b", "pc-99"), "PM002"},
        {"TwoHundredThousandExercisesInASeries", SeriesRow(3, 0, "2b", "pc-2b", "200000", "0"), "23514"},
        {"NegativeCountAndMoreRightThanPosed", SeriesRow(3, 0, "2b", "pc-2b", "-5", "999"), "23514"},
        {"SeriesEndingNextWeek", SeriesRow(3, 0, "2b", "pc-2b", "5", "5", "now() + interval '7 days'"),
         "PM001"},
        {"ExercisesIntoAnotherLoginsSeries", ExerciseRows(1, 1), "PM004"},
        {"MoreExercisesThanTheSeriesCounts", ExerciseRows(2, 101), "PM001"},
        {"HundredThousandRowsInOneStatement", ExerciseRows(2, 100000), "PM006"},
        {"AnswersOfFiftyMegabytes", ExerciseRows(2, 1, "1", "jsonb_build_array(repeat('1', 50000000))"),
         "23514"},
        {"AnswersThatAreNoArray", ExerciseRows(2, 1, "1", "'{\"a\": 1}'"), "23514"},
        {"ChildAddedToAnotherClass",
         QStringLiteral("INSERT INTO pimo.children (id, name, class, computer) VALUES "
                        "('11111111-1111-4111-8111-000000000002', 'Anna', '2a', 'pc-2b')"),
         "PM003"},
        {"MarkUploadForAComputerNotItsOwn", QStringLiteral("SELECT pimo.mark_upload('pc-2a', '2b')"),
         "PM002"},
        {"MarkUploadWithAForgedRowCount", QStringLiteral("SELECT pimo.mark_upload('pc-2a', '2b', -1000000)"),
         "42883"},
        {"ClassChangedByItsOwnUpload", QStringLiteral("SELECT pimo.mark_upload('pc-2b', '2a')"), "PM002"},
        {"RefusalsNotedForAComputerNotItsOwn", QStringLiteral("SELECT pimo.note_refused('pc-2a', 5, 'x')"),
         "PM002"},
        {"AssignsAComputerToItself", QStringLiteral("SELECT pimo.assign_computer('pc-2a', session_user)"),
         "42501"},
    };
    for (const Probe &p : probes) {
        // Declared inside the loop, so a probe that sets no code can't pass with the code of the
        // one before.
        QString code;
        // The text shows that the probe was refused, the code that it was refused by the rule it
        // aims at and not, say, by a typing error in the SQL.
        EXPECT_NE(As(probe, p.Sql, nullptr, &code), QString()) << p.Name;
        EXPECT_EQ(code.toStdString(), p.Code) << p.Name;
    }
    // Reads as the superuser, whom row-level security doesn't restrict, so nothing is hidden from
    // the checks.
    const auto value = [this](const char *sql) {
        return server->SuperuserValue(QString::fromUtf8(sql), Database).toString().toStdString();
    };
    // Five exercises, all right at the first try, are what Anna's own login uploaded; a forged row
    // that got through would change these figures.
    EXPECT_EQ(
        value("SELECT exercises || ' ' || first_try FROM pimo.child_kind_totals WHERE child_name = 'Anna' "
              "AND class = '2a'"),
        "5 5");
    // The 6 is one series and five exercises; the child's row isn't part of the sum.
    EXPECT_EQ(
        value(
            "SELECT owner || ' ' || class || ' ' || rows_uploaded FROM pimo.computers WHERE name = 'pc-2a'"),
        anna.toStdString() + " 2a 6");
    // The two series from the preparation, and none from the probes.
    EXPECT_EQ(value("SELECT count(*) FROM pimo.series"), "2");
}

// A second login may not upload under a name the first has claimed, until the administrator assigns it.
TEST_F(SchoolSchemaTest, ComputerNameBelongsToItsFirstLoginOrToTheAssignedOne)
{
    Migrate();
    const QString first = Login("erster", SchoolSchema::PupilsRole);
    const QString second = Login("zweiter", SchoolSchema::PupilsRole);
    ASSERT_FALSE(first.isEmpty() || second.isEmpty());
    // Both logins send the same statement, so the answer can differ only by who is asking.
    const QString claim = QStringLiteral("SELECT pimo.mark_upload('pc-1', '3a')");
    ASSERT_EQ(As(first, claim), QString());
    QString code;
    const QString refused = As(second, claim, nullptr, &code);
    EXPECT_EQ(code, QStringLiteral("PM002"));
    EXPECT_TRUE(refused.contains(QStringLiteral("gehört der Anmeldung %1").arg(first)))
        << refused.toStdString();

    ASSERT_EQ(As(QStringLiteral("verwalter"),
                 QStringLiteral("SELECT pimo.assign_computer('pc-1', '%1')").arg(second)),
              QString());
    // The assignment moves the name instead of sharing it: the login that claimed it first is now
    // turned away.
    EXPECT_NE(As(first, claim), QString());
    // Changing the class from 3a to 4b is possible here because the computer was newly assigned;
    // an ordinary upload that names another class is refused with PM002.
    EXPECT_EQ(As(second, QStringLiteral("SELECT pimo.mark_upload('pc-1', '4b')")), QString())
        << "the class of its first upload after the assignment";
    EXPECT_EQ(
        server
            ->SuperuserValue(QStringLiteral("SELECT class FROM pimo.computers WHERE name = 'pc-1'"), Database)
            .toString(),
        QStringLiteral("4b"));
    EXPECT_NE(
        As(QStringLiteral("verwalter"), QStringLiteral("SELECT pimo.assign_computer('pc-1', 'verwalter')")),
        QString())
        << "only to a pupils' login";
}

struct Bound
{
    const char *Name;
    QString Sql;
    bool Accepted;
};

// The figures the server holds a pupils' login to, each just inside and just beyond.
TEST_F(SchoolSchemaTest, PlausibleValuesOnlyWithinTheDocumentedBounds)
{
    Migrate();
    const QString pupil = Login("grenzen", SchoolSchema::PupilsRole);
    ASSERT_FALSE(pupil.isEmpty());
    // This series carries the exercises of the cases below. Of those, 1 and then 90 are to be
    // accepted, 91 in all, which stays under its count of 100, so that limit doesn't interfere.
    ASSERT_EQ(As(pupil, QStringLiteral("SELECT pimo.mark_upload('pc-g', 'g'); ") +
                            SeriesRow(1, 0, "g", "pc-g", "100", "0")),
              QString());
    const QString name200(200, QLatin1Char('n'));
    // Takes the row by value, since replace changes the string it is called on. The quotes are
    // part of the match, so only the name's SQL literal is replaced.
    const auto named = [](QString row, const QString &name) {
        return row.replace(QLatin1String("'Anna'"), QLatin1Char('\'') + name + QLatin1Char('\''));
    };
    // The series are numbered 2 to 9, one per case, so no case fails on a key used by another.
    const Bound bounds[] = {
        {"HundredExercises", SeriesRow(2, 0, "g", "pc-g", "100", "100"), true},
        {"HundredAndOne", SeriesRow(3, 0, "g", "pc-g", "101", "0"), false},
        {"RightAsManyAsPosed", SeriesRow(4, 0, "g", "pc-g", "7", "7"), true},
        {"RightMoreThanPosed", SeriesRow(5, 0, "g", "pc-g", "7", "8"), false},
        {"NameOf200", named(SeriesRow(6, 0, "g", "pc-g"), name200), true},
        {"NameOf201", named(SeriesRow(7, 0, "g", "pc-g"), name200 + QLatin1Char('n')), false},
        {"StartedTomorrowMorning", SeriesRow(8, 0, "g", "pc-g", "5", "5", "now() + interval '23 hours'"),
         true},
        {"StartedTheDayAfter", SeriesRow(9, 0, "g", "pc-g", "5", "5", "now() + interval '25 hours'"), false},
        {"TenAnswersOf20",
         ExerciseRows(1, 1, "1",
                      "jsonb_build_array('12345678901234567890', '1', '2', '3', '4', "
                      "'5', '6', '7', '8', '9')"),
         true},
        {"ElevenAnswers",
         ExerciseRows(1, 1, "1", "'[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\"]'"),
         false},
        {"AnswerOf21", ExerciseRows(1, 1, "1", "jsonb_build_array('123456789012345678901')"), false},
        {"AnswerThatIsANumber", ExerciseRows(1, 1, "1", "'[12]'"), false},
        {"ExerciseNumber0", ExerciseRows(1, 1, "0"), false},
        {"ExerciseTextOf201", ExerciseRows(1, 1, "1", "'[]'", "now()", "repeat('x', 201)"), false},
        {"PosedTheDayAfter", ExerciseRows(1, 1, "1", "'[]'", "now() + interval '25 hours'"), false},
        {"NinetyExercisesInOneStatement", ExerciseRows(1, 90), true},
    };
    for (const Bound &bound : bounds)
        EXPECT_EQ(As(pupil, bound.Sql).isEmpty(), bound.Accepted) << bound.Name;

    // 500 rows a statement, and as many a minute as the administrator allows.
    QString five = QStringLiteral("INSERT INTO pimo.children (id, name, class, computer) SELECT "
                                  "md5('k' || i)::uuid, 'Kind', 'g', 'pc-g' FROM generate_series(1, %1) i");
    // Exactly 500 rows, the most one statement may bring. The ids are hashes of a letter and the
    // row number.
    EXPECT_EQ(As(pupil, five.arg(500)), QString());
    QString code;
    // The other letter gives new ids, so the refusal comes from the 501st row and not from ids
    // inserted just before.
    EXPECT_NE(As(pupil, five.arg(501).replace(QLatin1String("'k'"), QLatin1String("'l'")), nullptr, &code),
              QString());
    EXPECT_EQ(code, QStringLiteral("PM006"));
    // Beyond the minute's figure in one statement, so that the test never depends on the clock's minute.
    ASSERT_EQ(server->SuperuserSql(QStringLiteral("UPDATE pimo.limits SET rows_per_minute = 300; "
                                                  "DELETE FROM pimo.login_rate"),
                                   Database),
              QString());
    // Below the 300 a minute set above. Emptying login_rate was needed too, or the 500 rows from
    // before could still count against this minute.
    EXPECT_EQ(As(pupil, five.arg(250).replace(QLatin1String("'k'"), QLatin1String("'m'"))), QString());
    // 400 rows exceed 300 on their own. It makes no difference whether they fall into the same
    // minute as the 250, giving 650, or into the next one.
    EXPECT_NE(As(pupil, five.arg(400).replace(QLatin1String("'k'"), QLatin1String("'n'")), nullptr, &code),
              QString());
    EXPECT_EQ(code, QStringLiteral("PM005"));
}

// A school database of the version before these rules, with what the probe left in it: the rules' upgrade
// keeps every row, but leaves the forged and implausible ones out of the figures and marks them at their
// computer, whose login is the one of its first upload.
TEST_F(SchoolSchemaTest, UpgradeMarksRowsThatBreakTheRules)
{
    SchoolConnection owner;
    // The same connection builds the old schema and is later handed to Migrate, so the
    // administrator's login owns the old tables that the upgrade changes.
    ASSERT_TRUE(owner.Open(Setting(QStringLiteral("verwalter")), 0).Ok());
    {
        // The block ends the query before Migrate uses the connection.
        QSqlQuery old(owner.Database());
        ASSERT_TRUE(
            old.exec(QStringLiteral("CREATE SCHEMA pimo; CREATE TABLE pimo.schema_version (version integer "
                                    "PRIMARY KEY, applied_at timestamptz NOT NULL DEFAULT now()); "
                                    "INSERT INTO pimo.schema_version (version) VALUES (1), (2)")));
        for (int version = 1; version <= 2; ++version) {
            // Runs the program's own migration scripts 1 and 2, so the starting point is the
            // schema those versions really made. The version rows entered by hand tell Migrate
            // where to go on.
            QFile script(QStringLiteral(":/school/migrations/%1.sql").arg(version));
            ASSERT_TRUE(script.open(QIODevice::ReadOnly));
            ASSERT_TRUE(old.exec(QString::fromUtf8(script.readAll())))
                << old.lastError().text().toStdString();
        }
    }
    // The places are id, exercises posed, right ones, login and upload time. The login and time
    // are written out because the upgrade judges the old rows by them.
    const QString series = QStringLiteral(
        "INSERT INTO pimo.series (id, child_id, child_name, class, computer, command, kind, title, "
        "\"limit\", "
        "started_at, ended_at, count, right_count, rewarded, reward, uploaded_by, uploaded_at) VALUES "
        "('%1', '11111111-1111-4111-8111-111111111111', 'Anna', '2a', 'pc13', 5002, 'plus-10', 'Plus', 10, "
        "'2026-12-22T09:00:00Z', '2026-12-22T09:03:00Z', %2, %3, false, '', '%4', '%5')");
    // The series id goes into the hash along with the row number, so exercises of different series
    // get different ids. Their sequence numbers run from 1 to the given number of rows.
    const QString exercises = QStringLiteral(
        "INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, outcome, retries, "
        "seconds, uploaded_by) SELECT md5('%1' || i)::uuid, '%1', i, '2026-12-22T09:00:01Z', i || ' + 1 = ', "
        "'[]', '2', '%3', 0, 1, '%4' FROM generate_series(1, %2) i");
    const QString real = QStringLiteral("44444444-4444-4444-8444-000000000001");
    const QString forged = QStringLiteral("44444444-4444-4444-8444-000000000002");
    const QString implausible = QStringLiteral("44444444-4444-4444-8444-000000000003");
    // Runs in order, since exercises refer to series and series to the child. The real series has
    // the earliest upload time, 09:04, which makes raum13 the login of pc13 although the
    // computer's own row names raum99.
    const QStringList legacy{
        QStringLiteral("INSERT INTO pimo.children (id, name, class, uploaded_by) VALUES "
                       "('11111111-1111-4111-8111-111111111111', 'Anna', '2a', 'raum13')"),
        series.arg(real, QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("raum13"),
                   QStringLiteral("2026-12-22T09:04:00Z")),
        exercises.arg(real, QStringLiteral("5"), QStringLiteral("first_try"), QStringLiteral("raum13")),
        // Another login's series under Anna's id on pc13, with many exercises shown solved.
        series.arg(forged, QStringLiteral("200000"), QStringLiteral("0"), QStringLiteral("raum99"),
                   QStringLiteral("2026-12-22T10:00:00Z")),
        exercises.arg(forged, QStringLiteral("3"), QStringLiteral("solution_shown"),
                      QStringLiteral("raum99")),
        // pc13's own login, with impossible figures, and an exercise of another login in Anna's real series.
        series.arg(implausible, QStringLiteral("-5"), QStringLiteral("999"), QStringLiteral("raum13"),
                   QStringLiteral("2026-12-22T11:00:00Z")),
        QStringLiteral(
            "INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, outcome, "
            "retries, seconds, uploaded_by) VALUES ('55555555-5555-4555-8555-000000000001', '%1', 6, "
            "'2026-12-22T09:00:01Z', '9 + 9 = ', '[]', '18', 'solution_shown', 0, 1, 'raum99')")
            .arg(real),
        QStringLiteral("INSERT INTO pimo.computers (name, class, uploaded_by, last_upload, rows_uploaded) "
                       "VALUES ('pc13', '2a', 'raum99', now(), -999992)"),
    };
    // Done as the superuser, who may write rows in the name of any login.
    for (const QString &statement : legacy)
        ASSERT_EQ(server->SuperuserSql(statement, Database), QString()) << statement.toStdString();

    int from = -1;
    QSqlDatabase db = owner.Database();
    const SchoolResult upgraded = SchoolSchema::Migrate(db, from);
    ASSERT_TRUE(upgraded.Ok()) << upgraded.Message().toStdString();
    // Versions 1 and 2 were found in place, so the upgrade starts after them.
    EXPECT_EQ(from, 2);
    const auto value = [this](const char *sql) {
        return server->SuperuserValue(QString::fromUtf8(sql), Database).toString().toStdString();
    };
    // Only the real series' five exercises count. The three of the forged series and the single
    // one slipped in by raum99 were shown solved and would have lowered the share of first tries.
    EXPECT_EQ(
        value("SELECT exercises || ' ' || first_try FROM pimo.child_kind_totals WHERE child_name = 'Anna'"),
        "5 5")
        << "Anna right at every first try, as she was";
    // The first 6 is the real series with its five exercises and replaces the -999992 entered
    // before. The second is the forged series with its three exercises, the implausible series,
    // and the foreign exercise: 1 + 3 + 1 + 1.
    EXPECT_EQ(value("SELECT owner || ' ' || rows_uploaded || ' ' || marked_rows FROM pimo.computers "
                    "WHERE name = 'pc13'"),
              "raum13 6 6")
        << "its first login; its own rows counted by the server; the forged and implausible ones marked";
    EXPECT_EQ(value("SELECT count(*) FROM pimo.series"), "3") << "nothing removed";
}

} // namespace
