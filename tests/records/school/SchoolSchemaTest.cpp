// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolSchema.h"
#include "pgserver/PgTestServer.h"
#include "records/school/SchoolConnection.h"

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
    static void SetUpTestSuite()
    {
        server = std::make_unique<PgTestServer>();
        ASSERT_TRUE(server->start());
        ASSERT_TRUE(server->addLogin(QStringLiteral("verwalter"), QStringLiteral("CREATEROLE")));
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        database = QStringLiteral("schule%1").arg(++databases);
        ASSERT_EQ(server->superuserSql(QStringLiteral("CREATE DATABASE %1 OWNER verwalter").arg(database),
                                       QStringLiteral("postgres")),
                  QString());
    }

    QString setting(const QString &login) const { return server->connectionString(login, database); }

    // A login of this test's own in a group role; empty when it could not be made.
    QString login(const char *name, const char *group) const
    {
        const QString login = database + QLatin1Char('_') + QLatin1String(name);
        return server->addLogin(login, QStringLiteral("IN ROLE %1").arg(QLatin1String(group))) ? login
                                                                                               : QString();
    }

    SchoolResult migrate(int &from) const
    {
        SchoolConnection connection;
        if (SchoolResult opened = connection.open(setting(QStringLiteral("verwalter")), 0); !opened.ok())
            return opened;
        QSqlDatabase db = connection.database();
        return SchoolSchema::Migrate(db, from);
    }

    void migrate() const
    {
        int from = -1;
        const SchoolResult result = migrate(from);
        ASSERT_TRUE(result.ok()) << result.message().toStdString();
    }

    // Runs one statement as that login; the server's error text, empty when it succeeded. rows: how many
    // rows a query returned.
    QString as(const QString &login, const QString &sql, int *rows = nullptr) const
    {
        SchoolConnection connection;
        if (SchoolResult opened = connection.open(setting(login)); !opened.ok())
            return opened.message();
        QSqlQuery query(connection.database());
        if (!query.exec(sql))
            return query.lastError().databaseText();
        if (rows) {
            *rows = 0;
            while (query.next())
                ++*rows;
        }
        return {};
    }

    static inline std::unique_ptr<PgTestServer> server;
    static inline int databases = 0;
    QString database;
};

const QString Child =
    QStringLiteral("INSERT INTO pimo.children (id, name, class) VALUES "
                   "('11111111-1111-4111-8111-111111111111', 'Anna', '2a') ON CONFLICT DO NOTHING");
const QString Series = QStringLiteral(
    "INSERT INTO pimo.series (id, child_id, child_name, class, computer, command, kind, title, "
    "\"limit\", started_at, ended_at, count, right_count, rewarded, reward) VALUES "
    "('22222222-2222-4222-8222-222222222222', '11111111-1111-4111-8111-111111111111', 'Anna', "
    "'2a', 'raum12-pc3', 5002, 'plus-10', ' Aufgaben < 10', 10, '2026-12-22T09:00:00Z', "
    "'2026-12-22T09:03:00Z', 5, 5, true, 'pokal.bmp') ON CONFLICT DO NOTHING");
const QString Exercise = QStringLiteral(
    "INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, outcome, "
    "retries, seconds) VALUES ('33333333-3333-4333-8333-333333333333', "
    "'22222222-2222-4222-8222-222222222222', 1, '2026-12-22T09:00:01Z', '7 + 5 = ', "
    "'[\"11\",\"12\"]', '12', 'after_retry', 1, 4.5) ON CONFLICT DO NOTHING");

TEST_F(SchoolSchemaTest, SecondRunFindsTheSchemaAndChangesNothing)
{
    int from = -1;
    ASSERT_TRUE(migrate(from).ok());
    EXPECT_EQ(from, 0);
    ASSERT_TRUE(migrate(from).ok());
    EXPECT_EQ(from, SchoolSchema::Version);
    int rows = 0;
    EXPECT_EQ(as(QStringLiteral("verwalter"), QStringLiteral("SELECT * FROM pimo.schema_version"), &rows),
              QString());
    EXPECT_EQ(rows, SchoolSchema::Version);
}

// Two administrators starting the set-up at the same moment: the lock lets one build, the other find it.
TEST_F(SchoolSchemaTest, ConcurrentSetUpsBothSucceed)
{
    SchoolResult results[2];
    int froms[2] = {-1, -1};
    QThread *threads[2];
    for (int i = 0; i < 2; ++i) {
        threads[i] = QThread::create([&, i] { results[i] = migrate(froms[i]); });
        threads[i]->start();
    }
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
    EXPECT_TRUE(results[0].ok()) << results[0].message().toStdString();
    EXPECT_TRUE(results[1].ok()) << results[1].message().toStdString();
    EXPECT_EQ(froms[0] + froms[1], SchoolSchema::Version);
}

TEST_F(SchoolSchemaTest, PupilsInsertOnceAndReadOnlyTheChildrenList)
{
    migrate();
    const QString pupil = login("raum12", SchoolSchema::PupilsRole);
    const QString teacher = login("meier", SchoolSchema::TeachersRole);
    ASSERT_FALSE(pupil.isEmpty() || teacher.isEmpty());

    for (int upload = 0; upload < 2; ++upload) {
        for (const QString &insert : {Child, Series, Exercise})
            EXPECT_EQ(as(pupil, insert), QString()) << "upload " << upload;
    }
    int rows = 0;
    EXPECT_EQ(as(pupil, QStringLiteral("SELECT id, name, class FROM pimo.children"), &rows), QString());
    EXPECT_EQ(rows, 1);
    for (const char *table : {"series", "exercise", "computers"})
        EXPECT_NE(as(pupil, QStringLiteral("SELECT * FROM pimo.%1").arg(QLatin1String(table))), QString())
            << table;
    EXPECT_NE(as(pupil, QStringLiteral("DELETE FROM pimo.series")), QString());
    EXPECT_NE(as(pupil, QStringLiteral("UPDATE pimo.exercise SET outcome = 'first_try'")), QString());

    for (const char *table : {"series", "exercise", "children"}) {
        EXPECT_EQ(as(teacher, QStringLiteral("SELECT * FROM pimo.%1").arg(QLatin1String(table)), &rows),
                  QString());
        EXPECT_EQ(rows, 1) << table;
    }
    EXPECT_NE(as(teacher, Child.left(Child.indexOf(QLatin1String(" ON CONFLICT")))), QString());
}

// Should someone grant pupils more by hand, row-level security still shows them no one's results and
// keeps them from writing under another login.
TEST_F(SchoolSchemaTest, RowLevelSecurityHoldsAgainstAWiderGrant)
{
    migrate();
    const QString pupil = login("raum3", SchoolSchema::PupilsRole);
    const QString other = login("raum4", SchoolSchema::PupilsRole);
    ASSERT_FALSE(pupil.isEmpty() || other.isEmpty());
    for (const QString &insert : {Child, Series, Exercise})
        ASSERT_EQ(as(other, insert), QString());
    ASSERT_EQ(
        server->superuserSql(
            QStringLiteral("GRANT SELECT, INSERT ON pimo.series, pimo.exercise TO pimo_schueler"), database),
        QString());

    int rows = -1;
    EXPECT_EQ(as(pupil, QStringLiteral("SELECT * FROM pimo.series"), &rows), QString());
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(as(pupil, QStringLiteral("SELECT * FROM pimo.exercise"), &rows), QString());
    EXPECT_EQ(rows, 0);
    QString forged = Series;
    forged.replace(QLatin1String("22222222-2222-4222-8222-222222222222"),
                   QLatin1String("44444444-4444-4444-8444-444444444444"));
    forged.replace(QLatin1String("reward)"), QLatin1String("reward, uploaded_by)"));
    forged.replace(QLatin1String("'pokal.bmp')"), QStringLiteral("'pokal.bmp', '%1')").arg(other));
    EXPECT_NE(as(pupil, forged), QString());
}

TEST_F(SchoolSchemaTest, WrongSchemaVersionIsToldInGerman)
{
    const QString admin = QStringLiteral("verwalter");
    {
        SchoolConnection connection;
        ASSERT_TRUE(connection.open(setting(admin)).ok());
        QSqlDatabase db = connection.database();
        const SchoolResult missing = SchoolSchema::Check(db);
        EXPECT_TRUE(missing.message().contains(QLatin1String("noch nicht eingerichtet")))
            << missing.message().toStdString();
    }
    migrate();
    ASSERT_EQ(as(admin, QStringLiteral("INSERT INTO pimo.schema_version (version) VALUES (%1)")
                            .arg(SchoolSchema::Version + 1)),
              QString());
    SchoolConnection connection;
    ASSERT_TRUE(connection.open(setting(admin)).ok());
    QSqlDatabase db = connection.database();
    const SchoolResult newer = SchoolSchema::Check(db);
    EXPECT_TRUE(newer.message().contains(QStringLiteral("Schema-Version %1").arg(SchoolSchema::Version + 1)))
        << newer.message().toStdString();
    int from = -1;
    const SchoolResult refused = migrate(from);
    EXPECT_EQ(refused.message(), newer.message());
}

TEST_F(SchoolSchemaTest, OwnerWithoutRightToCreateRolesIsTold)
{
    ASSERT_TRUE(server->addLogin(database + QStringLiteral("_eigner"), QString()));
    // Roles are the cluster's: a database of an earlier test may have made them already. Rename them away.
    const QString rename =
        QStringLiteral("DO $$ BEGIN IF EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN "
                       "ALTER ROLE %1 RENAME TO %1_%2; END IF; END $$");
    for (const char *role : {SchoolSchema::PupilsRole, SchoolSchema::TeachersRole})
        ASSERT_EQ(server->superuserSql(rename.arg(QLatin1String(role), database), database), QString());
    ASSERT_EQ(
        server->superuserSql(QStringLiteral("ALTER DATABASE %1 OWNER TO %1_eigner").arg(database), database),
        QString());

    SchoolConnection connection;
    ASSERT_TRUE(connection.open(setting(database + QStringLiteral("_eigner")), 0).ok());
    QSqlDatabase db = connection.database();
    int from = -1;
    const SchoolResult refused = SchoolSchema::Migrate(db, from);
    EXPECT_TRUE(refused.message().contains(QLatin1String("CREATEROLE"))) << refused.message().toStdString();
    int rows = -1;
    EXPECT_EQ(as(QStringLiteral("verwalter"),
                 QStringLiteral("SELECT FROM pg_namespace WHERE nspname = 'pimo'"), &rows),
              QString());
    EXPECT_EQ(rows, 0) << "a failed set-up leaves nothing behind";
}

} // namespace
