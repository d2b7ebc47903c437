// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassReport.h"
#include "records/school/ClassFixture.h"
#include "records/school/SchoolConnection.h"

#include <gtest/gtest.h>

namespace {

// Reads the fixture's two classes through ClassReport under different logins. The tests share one
// server and the last one deletes rows, so the figures expected by the first hold only while it
// runs before that.
class ClassReportTest : public ClassFixture
{
protected:
    // Opens a connection for the login and fills the report, or returns the refusal and leaves the
    // report as it was. The connection closes on return, so the tests read their figures from the
    // report alone.
    static SchoolResult Load(const QString &login, ClassReport &report)
    {
        SchoolConnection connection;
        if (SchoolResult opened = connection.Open(server->ConnectionString(login)); !opened.Ok())
            return opened;
        QSqlDatabase db = connection.Database();
        return report.Load(db);
    }
};

TEST_F(ClassReportTest, FiguresPerChildKindClassAndComputer)
{
    ClassReport report;
    const SchoolResult loaded = Load(QStringLiteral("meier"), report);
    ASSERT_TRUE(loaded.Ok()) << loaded.Message().toStdString();
    EXPECT_EQ(report.Classes(), QStringList({"2a", "2b"}));

    const QList<ClassReport::ChildKind> class2a = report.ChildKinds(QStringLiteral("2a"));
    // One line for Anna and one for the series without a child, which comes first.
    ASSERT_EQ(class2a.size(), 2);
    EXPECT_EQ(class2a[1].Child, QStringLiteral("Anna"));
    EXPECT_EQ(class2a[1].Exercises, 4);
    // Three of her four: 7 + 8 was right only after a retry.
    EXPECT_EQ(class2a[1].FirstTry, 3);
    EXPECT_TRUE(class2a[0].ChildId.isEmpty()) << "the series without a name has a line of its own";
    EXPECT_EQ(report.ChildKinds(QString()).size(), 3);

    const QList<ClassReport::HardExercise> hard2a = report.Hardest(QStringLiteral("2a"));
    // 7 + 8 was posed once to Anna and once in the nameless series, and missed both times: a retry
    // counts as missed just as a shown solution does. The other exercises were right at the first
    // try and do not appear.
    ASSERT_EQ(hard2a.size(), 1);
    EXPECT_EQ(hard2a[0].Text, QStringLiteral("7 + 8 = "));
    EXPECT_EQ(hard2a[0].Posed, 2);
    EXPECT_EQ(hard2a[0].Missed, 2);
    EXPECT_TRUE(report.Hardest(QStringLiteral("2b")).isEmpty()) << "nothing missed, nothing hard";
    EXPECT_EQ(report.Hardest(QString()).size(), 1);

    const QList<ClassReport::Computer> computers = report.Computers(QString());
    ASSERT_EQ(computers.size(), 2);
    EXPECT_EQ(computers[0].Name, QStringLiteral("pc1"));
    EXPECT_EQ(computers[0].Rows, 5);
    EXPECT_TRUE(computers[0].LastUpload.isValid());
    // The fixture sets this to the server's now() when the rows are loaded, so the test allows ten
    // minutes either way for the start and the tests before.
    EXPECT_LT(qAbs(computers[0].LastUpload.secsTo(QDateTime::currentDateTimeUtc())), 600);
    EXPECT_EQ(computers[1].Login, QStringLiteral("raum2"));
    EXPECT_EQ(computers[1].MarkedRows, 2);
    EXPECT_EQ(computers[1].RefusedRows, 1);
}

// One German sentence with the cause; the server's words go to the log only.
TEST_F(ClassReportTest, RefusalsSayWhy)
{
    ClassReport report;
    // A pupils' login can connect but may not read the report, so this refusal differs from the
    // one below, where the login itself fails.
    const SchoolResult pupil = Load(QStringLiteral("raum1"), report);
    EXPECT_EQ(pupil.Message(),
              QStringLiteral("Dieser Zugang hat keine Rechte dafür: Er gehört nicht zur Rolle pimo_lehrer."));
    EXPECT_FALSE(pupil.Detail().isEmpty());

    const SchoolResult stranger = Load(QStringLiteral("niemand"), report);
    EXPECT_EQ(
        stranger.Message(),
        QStringLiteral("Die Schul-Datenbank lehnt den Zugang „niemand“ ab: Der Name oder die Passwortdatei "
                       "(.pgpass oder pg_service.conf) stimmt nicht."));
    EXPECT_FALSE(stranger.Message().contains(QLatin1String("FATAL")));
}

// Last, as it changes the fixture: the server's totals count a re-sent row once and follow a deletion.
TEST_F(ClassReportTest, TotalsCountEachRowOnceAndFollowDeletions)
{
    const QString fixture = QString::fromUtf8(TwoClasses);
    // Cuts the exercise statement out of the fixture, up to but without its semicolon, so that the
    // conflict clause can be added. The ids are built from the row numbers, so all seven rows meet
    // themselves again and none is inserted.
    const QString exercises = fixture.mid(fixture.indexOf(QLatin1String("INSERT INTO pimo.exercise")));
    QString resent = exercises.left(exercises.indexOf(QLatin1Char(';')));
    resent += QStringLiteral(" ON CONFLICT DO NOTHING");
    ASSERT_EQ(server->SuperuserSql(resent), QString());
    ClassReport report;
    ASSERT_TRUE(Load(QStringLiteral("meier"), report).Ok());
    // Still four and two, as before: totals that counted each row sent would have doubled.
    EXPECT_EQ(report.ChildKinds(QStringLiteral("2a"))[1].Exercises, 4);
    EXPECT_EQ(report.Hardest(QStringLiteral("2a"))[0].Posed, 2);

    // Takes Anna's four exercises but leaves her series, so her line must go because its exercises
    // are gone.
    ASSERT_EQ(server->SuperuserSql(QStringLiteral(
                  "DELETE FROM pimo.exercise WHERE series_id = '10000000-0000-4000-8000-000000000001'")),
              QString());
    // The same report is loaded a second time and must show the new figures in place of the old.
    ASSERT_TRUE(Load(QStringLiteral("meier"), report).Ok());
    ASSERT_EQ(report.ChildKinds(QStringLiteral("2a")).size(), 1) << "Anna has no exercises left";
    ASSERT_EQ(report.Hardest(QStringLiteral("2a")).size(), 1);
    // What remains is the one 7 + 8 of the nameless series.
    EXPECT_EQ(report.Hardest(QStringLiteral("2a"))[0].Posed, 1);
}

} // namespace
