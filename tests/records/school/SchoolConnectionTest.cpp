// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolConnection.h"
#include "support/TestDirectories.h"

#include <gtest/gtest.h>

namespace {

// Checks how a configured database setting becomes a libpq connection string, where the setting is
// read from, and what a failed connection reports. The table's cases go through
// SchoolConnection::ConnectionString, which returns a result and fills the string: an accepted
// setting yields a string, a refused one a German message. The two tests after it read the setting
// from profile and environment and open a connection that can't succeed.
struct SettingCase
{
    const char *Name;
    const char *Setting;
    // What the connection string must hold; empty when the setting is refused.
    const char *Contains;
    const char *Refusal;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SettingCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SettingCase &c, std::ostream *os)
{
    *os << c.Setting;
}

class ConnectionStringTest : public ::testing::TestWithParam<SettingCase>
{
};

TEST_P(ConnectionStringTest, ReadsTheSettingAsLibpqDoes)
{
    const SettingCase &c = GetParam();
    QString conninfo;
    const SchoolResult result = SchoolConnection::ConnectionString(QString::fromUtf8(c.Setting), conninfo);
    // A non-empty Refusal marks the case as one to refuse. The message need only contain that
    // text, and the string must stay empty so that a caller has nothing to connect with.
    if (*c.Refusal) {
        EXPECT_TRUE(result.Message().contains(QString::fromUtf8(c.Refusal)))
            << result.Message().toStdString();
        EXPECT_TRUE(conninfo.isEmpty());
        return;
    }
    ASSERT_TRUE(result.Ok()) << result.Message().toStdString();
    EXPECT_TRUE(conninfo.contains(QString::fromUtf8(c.Contains))) << conninfo.toStdString();
    // The default timeout stands in front because libpq takes the last value of a repeated
    // keyword. With connect_timeout=5 in the setting, the string holds 2 first and then '5', and 5
    // counts.
    EXPECT_TRUE(conninfo.startsWith(QLatin1String("connect_timeout=2 "))) << conninfo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ConnectionStringTest,
    ::testing::Values(
        SettingCase{"ServiceName", "pimo", "service='pimo'", ""},
        SettingCase{"ServiceNameWithQuote", "o'brien", "service='o\\'brien'", ""},
        SettingCase{"KeyValues", "host=db.schule.example dbname=pimo sslmode=verify-full",
                    "sslmode='verify-full'", ""},
        SettingCase{"Uri", "postgresql://raum12@db.schule.example/pimo", "user='raum12'", ""},
        SettingCase{"OwnTimeoutWins", "service=pimo connect_timeout=5", "connect_timeout='5'", ""},
        SettingCase{"TimeoutForEverIsCapped", "service=pimo connect_timeout=0", "connect_timeout='10'", ""},
        SettingCase{"LongTimeoutIsCapped", "service=pimo connect_timeout=600", "connect_timeout='10'", ""},
        SettingCase{"Password", "host=db user=raum12 password=geheim", "", "Passwort"},
        SettingCase{"PasswordInUri", "postgresql://raum12:geheim@db/pimo", "", "Passwort"},
        SettingCase{"KeyPassword", "service=pimo sslpassword=geheim", "", "Passwort"},
        SettingCase{"UnknownKey", "host=db colour=red", "", "nicht lesbar"},
        SettingCase{"Empty", "  ", "", "keine Schul-Datenbank"}),
    [](const ::testing::TestParamInfo<SettingCase> &info) { return info.param.Name; });

TEST(SchoolConnectionTest, EnvironmentOverridesTheProfile)
{
    TestDirectories dirs;
    dirs.WriteProfile("[Schule]\r\nDatenbank=aus-der-ini\r\n");
    // The variable wins over the profile, so one set on the machine running the tests would hide
    // the value just written.
    qunsetenv("PIMO_DATABASE");
    EXPECT_EQ(SchoolConnection::Configured(), QStringLiteral("aus-der-ini"));
    EXPECT_EQ(SchoolConnection::ConfiguredForTeachers(), QStringLiteral("aus-der-ini"));
    qputenv("PIMO_DATABASE", "aus-der-umgebung");
    EXPECT_EQ(SchoolConnection::Configured(), QStringLiteral("aus-der-umgebung"));
    // The environment belongs to the whole process; left set, the variable would reach the tests
    // that run afterwards.
    qunsetenv("PIMO_DATABASE");
}

// An unreachable server is a message after the bounded wait, not a hang.
TEST(SchoolConnectionTest, NoServerIsAMessage)
{
    // libpq takes an absolute path as host for the directory of a Unix-domain socket. In an empty
    // directory there is no socket, so the attempt fails whatever servers the machine runs.
    QTemporaryDir empty;
    SchoolConnection connection;
    const SchoolResult result =
        connection.Open(QStringLiteral("host=%1 dbname=pimo user=niemand").arg(empty.path()));
    EXPECT_TRUE(result.Message().startsWith(QLatin1String("Die Schul-Datenbank ist nicht erreichbar")))
        << result.Message().toStdString();
}

} // namespace
