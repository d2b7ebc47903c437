// SPDX-License-Identifier: GPL-3.0-or-later
// The school's commands of "pimo" as a school's script runs them: no display, no locale, the teachers'
// login of the environment, against a server of the test's own.
#include "pgserver/SchoolTestServer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the built program as a separate process against a test database server and checks its exit
// code, its German output, the file it writes and the rows it stores. Each run goes through
// Pimo(), which prepares the environment and hands back an Outcome. The server and its rows are
// shared by the tests of a suite, so what one test stores is still there for the next, while each
// test gets a fresh home directory. The parameterised suite at the end covers runs that must fail,
// each with its exit code and a part of its message.
struct Outcome
{
    // Stays -1 when the process did not start or finish, so such a run matches none of the codes
    // 0, 1 and 2 the tests expect.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// One child with one series of two exercises, one solved at the first try and one after a retry;
// the export test's 50,0 % follows from this. The column "limit" is quoted because the word is
// reserved in SQL.
const char *const Fixture = R"(
INSERT INTO pimo.children (id, name, class) VALUES ('00000000-0000-4000-8000-00000000000a', 'Anna', '2a');
INSERT INTO pimo.series (id, child_id, child_name, class, computer, command, kind, title, "limit", started_at,
                         ended_at, count, right_count, rewarded, reward) VALUES
  ('10000000-0000-4000-8000-000000000001', '00000000-0000-4000-8000-00000000000a', 'Anna', '2a', 'pc1', 5035,
   'times-row', 'Einmaleins mit 7', 7, '2026-12-22T08:00:00Z', '2026-12-22T08:05:00Z', 2, 1, false, '');
INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, outcome) VALUES
  ('20000000-0000-4000-8000-000000000001', '10000000-0000-4000-8000-000000000001', 1, now(), '3 X 7 = ',
   '["21"]', '21', 'first_try'),
  ('20000000-0000-4000-8000-000000000002', '10000000-0000-4000-8000-000000000001', 2, now(), '6 X 7 = ',
   '["36", "42"]', '42', 'after_retry');
)";

class SchoolCommandLineTest : public ::testing::Test
{
protected:
    // Called once for each suite, not for each test. The derived exit suite calls it too and so
    // gets a newly filled server of its own.
    static void SetUpTestSuite()
    {
        server = std::make_unique<SchoolTestServer>();
        ASSERT_TRUE(server->StartWithLogins(QString::fromUtf8(Fixture)));
    }
    static void TearDownTestSuite() { server.reset(); }

    // login empty: no school database at all.
    Outcome Pimo(const QStringList &arguments, const QString &login) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Whatever the calling shell has set must not leak in. PIMO_DATABASE has to go before the
        // login is looked at below, because an empty login relies on the variable being absent.
        for (const char *name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE", "LC_ALL", "PIMO_DATABASE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("PIMO_WINDIR"), Home.path());
        env.insert(QStringLiteral("PIMO_DATADIR"), Home.path());
        if (!login.isEmpty())
            env.insert(QStringLiteral("PIMO_DATABASE"), server->ConnectionString(login));
        // Environment and working directory take effect only if set before start(). The working
        // directory is also what makes a relative name such as klasse.csv land in Home, where the
        // test looks for it.
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(Home.path());
        process.start(QStringLiteral(PIMO_BINARY), arguments);
        // False after 60 seconds or when the program could not be started; the caller then sees
        // the default Outcome with both texts empty.
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // GoogleTest builds a new fixture object for each test, so files never carry over between
    // tests; several runs within one test do share the directory.
    QTemporaryDir Home;
    static inline std::unique_ptr<SchoolTestServer> server;
};

TEST_F(SchoolCommandLineTest, ExportClassWritesTheOverviewInGerman)
{
    const Outcome written = Pimo({QStringLiteral("--export-class"), QStringLiteral("klasse.csv"),
                                  QStringLiteral("--class"), QStringLiteral("2a")},
                                 QStringLiteral("meier"));
    ASSERT_EQ(written.ExitCode, 0) << written.Err.toStdString();
    QFile file(Home.filePath(QStringLiteral("klasse.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: byte order mark, semicolons, decimal comma and CRLF all count. One
    // of two exercises was right at the first try, hence 50,0 and 2. The heading has "?..." where
    // the series title has its 7.
    EXPECT_EQ(file.readAll(),
              QStringLiteral("\uFEFFKlasse;Kind;Mal › Einmaleins mit ?...: beim ersten Mal richtig (%);"
                             "Mal › Einmaleins mit ?...: Aufgaben\r\n2a;Anna;50,0;2\r\n")
                  .toUtf8());
}

TEST_F(SchoolCommandLineTest, AddPlanStoresThePlanWithItsItems)
{
    // The two dates are given in different notations on purpose of coverage: both must be
    // accepted, and the answer prints both in the German one. An item is kind:limit:series, or
    // kind:series for a kind without a limit to choose.
    const Outcome added =
        Pimo({QStringLiteral("--add-plan"), QStringLiteral("--class"), QStringLiteral("2a"),
              QStringLiteral("--title"), QStringLiteral("Woche 3"), QStringLiteral("--from"),
              QStringLiteral("04.01.2027"), QStringLiteral("--until"), QStringLiteral("2027-01-08"),
              QStringLiteral("--item"), QStringLiteral("times-row:7:2"), QStringLiteral("--item"),
              QStringLiteral("long-plus-20:1")},
             QStringLiteral("meier"));
    ASSERT_EQ(added.ExitCode, 0) << added.Err.toStdString();
    EXPECT_EQ(added.Out,
              QStringLiteral("Der Plan „Woche 3“ für die Klasse 2a ist gespeichert (04.01.2027 bis "
                             "08.01.2027).\n"));
    // Read from the tables, not from the program's answer. Ordering by seq also checks that the
    // items keep the order of the command line; long-plus-20:1 is stored with limit 0 and series
    // 1.
    EXPECT_EQ(server->SuperuserValue(QStringLiteral(
                  "SELECT string_agg(i.kind || ':' || i.\"limit\" || ':' || i.series, ' ' ORDER BY i.seq) "
                  "FROM pimo.plans p JOIN pimo.plan_items i ON i.plan_id = p.id WHERE p.title = 'Woche 3'")),
              QStringLiteral("times-row:7:2 long-plus-20:0:1"));
}

// The administrator gives a computer's name to a pupils' login; no one else may, and to no other login.
TEST_F(SchoolCommandLineTest, AssignComputerGivesTheNameToAPupilsLoginOnly)
{
    const struct
    {
        const char *Name;
        const char *Login; // who runs it
        const char *To;
        int ExitCode;
        const char *Said;
    } cases[] = {
        {"ByTheAdministrator", "pimo_super", "raum1", 0, "„pc1“ gehört jetzt der Anmeldung raum1"},
        {"ToATeachersLogin", "pimo_super", "meier", 1, "keine Schüleranmeldung meier"},
        {"ByAPupilsLogin", "raum1", "raum1", 1, "nur die Eigentümer-Rolle"},
    };
    // The order matters: the first case assigns pc1, and the two refused ones then run against
    // that state.
    for (const auto &c : cases) {
        const Outcome outcome =
            Pimo({QStringLiteral("--assign-computer"), QStringLiteral("pc1"), QString::fromLatin1(c.To)},
                 QString::fromLatin1(c.Login));
        EXPECT_EQ(outcome.ExitCode, c.ExitCode) << c.Name << ": " << outcome.Err.toStdString();
        EXPECT_TRUE((outcome.Out + outcome.Err).contains(QString::fromUtf8(c.Said)))
            << c.Name << ": " << (outcome.Out + outcome.Err).toStdString();
    }
    // Still raum1 after the attempt to give it to meier. The last case asks for raum1 as well, so
    // only its exit code and message show that it was refused.
    EXPECT_EQ(server->SuperuserValue(QStringLiteral("SELECT owner FROM pimo.computers WHERE name = 'pc1'"))
                  .toString(),
              QStringLiteral("raum1"));
}

struct ExitCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char *Name;
    QStringList Arguments;
    const char *Login;
    // In these cases 2 means that the arguments or the configuration do not suffice, and 1 that
    // the login was refused or the file could not be written.
    int ExitCode;
    const char *Message; // a part of what standard error says
};

class SchoolCommandLineExitTest : public SchoolCommandLineTest, public ::testing::WithParamInterface<ExitCase>
{
};

TEST_P(SchoolCommandLineExitTest, ExitCodeAndGermanSentence)
{
    const ExitCase &c = GetParam();
    const Outcome outcome = Pimo(c.Arguments, QString::fromLatin1(c.Login));
    EXPECT_EQ(outcome.ExitCode, c.ExitCode) << outcome.Err.toStdString();
    EXPECT_TRUE(outcome.Err.contains(QString::fromUtf8(c.Message))) << outcome.Err.toStdString();
    EXPECT_FALSE(outcome.Err.contains(QLatin1String("FATAL"))) << "the server's own words go to the log only";
}

// Limits are tried from both sides: times-row:12:2 has a row above 10, and plus-10:5:1 names a
// limit for a kind that has a fixed one, while plus-10:1 is the accepted form used where something
// else is wrong.
INSTANTIATE_TEST_SUITE_P(
    Exports, SchoolCommandLineExitTest,
    ::testing::Values(
        ExitCase{
            "NothingConfigured", {"--export-class", "x.csv"}, "", 2, "keine Schul-Datenbank eingestellt"},
        ExitCase{"UnknownClass", {"--export-class", "x.csv", "--class", "9z"}, "meier", 2, "Es gibt: 2a."},
        ExitCase{"EmptyClass", {"--export-class", "x.csv", "--class", " "}, "meier", 2, "--class"},
        ExitCase{"PupilsLogin", {"--export-class", "x.csv"}, "raum1", 1, "nicht zur Rolle pimo_lehrer"},
        ExitCase{"UnknownLogin", {"--export-class", "x.csv"}, "niemand", 1, "lehnt den Zugang „niemand“ ab"},
        ExitCase{"UnwritableFile", {"--export-class", "/proc/nein/x.csv"}, "meier", 1, ""},
        ExitCase{"PlanWithUnknownKind",
                 {"--add-plan", "--class", "2a", "--title", "Woche 3", "--item", "times-ro:7:2"},
                 "meier",
                 2,
                 "Unbekannte Aufgabenart „times-ro“"},
        ExitCase{"PlanWithRowOutOfRange",
                 {"--add-plan", "--class", "2a", "--title", "Woche 3", "--item", "times-row:12:2"},
                 "meier",
                 2,
                 "Die Reihe muss zwischen 1 und 10 liegen."},
        ExitCase{"PlanWithLimitOfAFixedKind",
                 {"--add-plan", "--class", "2a", "--title", "Woche 3", "--item", "plus-10:5:1"},
                 "meier",
                 2,
                 "feste Grenze"},
        ExitCase{
            "PlanWithoutItem", {"--add-plan", "--class", "2a", "--title", "Woche 3"}, "meier", 2, "--item"},
        ExitCase{"PlanWithoutClass",
                 {"--add-plan", "--title", "Woche 3", "--item", "plus-10:1"},
                 "meier",
                 2,
                 "--class"},
        ExitCase{"PlanEndingBeforeItBegins",
                 {"--add-plan", "--class", "2a", "--title", "W", "--from", "08.01.2027", "--until",
                  "2027-01-04", "--item", "plus-10:1"},
                 "meier",
                 2,
                 "--until liegt vor --from"},
        ExitCase{"PlanNothingConfigured",
                 {"--add-plan", "--class", "2a", "--title", "W", "--item", "plus-10:1"},
                 "",
                 2,
                 "keine Schul-Datenbank"},
        ExitCase{"PlanByAPupil",
                 {"--add-plan", "--class", "2a", "--title", "W", "--item", "plus-10:1"},
                 "raum1",
                 1,
                 "nicht zur Rolle pimo_lehrer"}),
    [](const ::testing::TestParamInfo<ExitCase> &info) { return info.param.Name; });

} // namespace
