// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassReport.h"
#include "records/school/ClassFixture.h"
#include "records/school/SchoolConnection.h"

#include <gtest/gtest.h>

namespace {

class ClassReportTest : public ClassFixture
{
protected:
    static SchoolResult load(const QString &login, ClassReport &report)
    {
        SchoolConnection connection;
        if (SchoolResult opened = connection.open(server->connectionString(login)); !opened.ok())
            return opened;
        QSqlDatabase db = connection.database();
        return report.load(db);
    }
};

TEST_F(ClassReportTest, FiguresPerChildKindClassAndComputer)
{
    ClassReport report;
    const SchoolResult loaded = load(QStringLiteral("meier"), report);
    ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
    EXPECT_EQ(report.classes(), QStringList({"2a", "2b"}));

    const QList<ClassReport::ChildKind> class2a = report.childKinds(QStringLiteral("2a"));
    ASSERT_EQ(class2a.size(), 2);
    EXPECT_EQ(class2a[1].child, QStringLiteral("Anna"));
    EXPECT_EQ(class2a[1].exercises, 4);
    EXPECT_EQ(class2a[1].firstTry, 3);
    EXPECT_TRUE(class2a[0].childId.isEmpty()) << "the series without a name has a line of its own";
    EXPECT_EQ(report.childKinds(QString()).size(), 3);

    const QList<ClassReport::HardExercise> hard2a = report.hardest(QStringLiteral("2a"));
    ASSERT_EQ(hard2a.size(), 1);
    EXPECT_EQ(hard2a[0].text, QStringLiteral("7 + 8 = "));
    EXPECT_EQ(hard2a[0].posed, 2);
    EXPECT_EQ(hard2a[0].missed, 2);
    EXPECT_TRUE(report.hardest(QStringLiteral("2b")).isEmpty()) << "nothing missed, nothing hard";
    EXPECT_EQ(report.hardest(QString()).size(), 1);

    const QList<ClassReport::Computer> computers = report.computers(QString());
    ASSERT_EQ(computers.size(), 2);
    EXPECT_EQ(computers[0].name, QStringLiteral("pc1"));
    EXPECT_EQ(computers[0].rows, 5);
    EXPECT_TRUE(computers[0].lastUpload.isValid());
    EXPECT_LT(qAbs(computers[0].lastUpload.secsTo(QDateTime::currentDateTimeUtc())), 600);
    EXPECT_EQ(computers[1].login, QStringLiteral("raum2"));
    EXPECT_EQ(computers[1].markedRows, 2);
    EXPECT_EQ(computers[1].refusedRows, 1);
}

// One German sentence with the cause; the server's words go to the log only.
TEST_F(ClassReportTest, RefusalsSayWhy)
{
    ClassReport report;
    const SchoolResult pupil = load(QStringLiteral("raum1"), report);
    EXPECT_EQ(pupil.message(),
              QStringLiteral("Dieser Zugang hat keine Rechte dafür: Er gehört nicht zur Rolle pimo_lehrer."));
    EXPECT_FALSE(pupil.detail().isEmpty());

    const SchoolResult stranger = load(QStringLiteral("niemand"), report);
    EXPECT_EQ(
        stranger.message(),
        QStringLiteral("Die Schul-Datenbank lehnt den Zugang „niemand“ ab: Der Name oder die Passwortdatei "
                       "(.pgpass oder pg_service.conf) stimmt nicht."));
    EXPECT_FALSE(stranger.message().contains(QLatin1String("FATAL")));
}

// Last, as it changes the fixture: the server's totals count a re-sent row once and follow a deletion.
TEST_F(ClassReportTest, TotalsCountEachRowOnceAndFollowDeletions)
{
    const QString fixture = QString::fromUtf8(TwoClasses);
    const QString exercises = fixture.mid(fixture.indexOf(QLatin1String("INSERT INTO pimo.exercise")));
    QString resent = exercises.left(exercises.indexOf(QLatin1Char(';')));
    resent += QStringLiteral(" ON CONFLICT DO NOTHING");
    ASSERT_EQ(server->superuserSql(resent), QString());
    ClassReport report;
    ASSERT_TRUE(load(QStringLiteral("meier"), report).ok());
    EXPECT_EQ(report.childKinds(QStringLiteral("2a"))[1].exercises, 4);
    EXPECT_EQ(report.hardest(QStringLiteral("2a"))[0].posed, 2);

    ASSERT_EQ(server->superuserSql(QStringLiteral(
                  "DELETE FROM pimo.exercise WHERE series_id = '10000000-0000-4000-8000-000000000001'")),
              QString());
    ASSERT_TRUE(load(QStringLiteral("meier"), report).ok());
    ASSERT_EQ(report.childKinds(QStringLiteral("2a")).size(), 1) << "Anna has no exercises left";
    ASSERT_EQ(report.hardest(QStringLiteral("2a")).size(), 1);
    EXPECT_EQ(report.hardest(QStringLiteral("2a"))[0].posed, 1);
}

} // namespace
