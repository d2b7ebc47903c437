// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pgserver/SchoolTestServer.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "records/WorkPlans.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolPlans.h"
#include "records/school/SchoolUploadWorker.h"
#include "support/TestDirectories.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

// A server of the test's own with the teachers' login and a pupils' login for each of the classes 2a
// (raum1) and 2b (raum2), a computer's directories, and the plans' steps as the tests take them.
class PlansFixture : public ::testing::Test
{
public:
    // A plan of this week for the class, added through the teacher "meier" of any school test server: two
    // series of the times table of 7, one of long plus up to 20.
    static WorkPlan AddThisWeek(const SchoolTestServer &server, const QString &schoolClass,
                                const QString &title)
    {
        WorkPlan plan{{},
                      schoolClass,
                      title,
                      QDate::currentDate().addDays(-1),
                      QDate::currentDate().addDays(5),
                      {{QStringLiteral("times-row"), 7, 2}, {QStringLiteral("long-plus-20"), 0, 1}}};
        SchoolConnection connection;
        EXPECT_TRUE(connection.Open(server.ConnectionString(QStringLiteral("meier"))).Ok());
        QSqlDatabase db = connection.Database();
        const SchoolResult added = SchoolPlans::Add(db, plan);
        EXPECT_TRUE(added.Ok()) << added.ForLog().toStdString();
        return plan;
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(Server.StartWithLogins());
        ASSERT_TRUE(Server.AddLogin(QStringLiteral("raum2"), QStringLiteral("IN ROLE pimo_schueler")));
    }

    // A plan of this week for the class, added through the teacher's login.
    WorkPlan Add(const QString &schoolClass, const QString &title)
    {
        return AddThisWeek(Server, schoolClass, title);
    }

    SchoolUploadConfig Config(const QString &login, const QString &schoolClass) const
    {
        return {Server.ConnectionString(login), Dirs.DataFile(QStringLiteral("pimo.sqlite")),
                QStringLiteral("pc-") + login, schoolClass, Dirs.DataFile(QStringLiteral("plaene.json"))};
    }

    // One pass of the upload thread; the problem it stopped at.
    QString Pass(const QString &login, const QString &schoolClass)
    {
        SchoolUploadWorker worker(Config(login, schoolClass));
        QString problem = QStringLiteral("no pass");
        QObject::connect(&worker, &SchoolUploadWorker::PassDone,
                         [&](int, const QString &said) { problem = said; });
        worker.Upload();
        return problem;
    }

    // A statement as a login runs it; the server's SQLSTATE when it is refused, empty when it ran.
    QString As(const QString &login, const QString &sql)
    {
        SchoolConnection connection;
        if (!connection.Open(Server.ConnectionString(login)).Ok())
            return QStringLiteral("no connection");
        QSqlQuery query(connection.Database());
        return query.exec(sql) ? QString() : query.lastError().nativeErrorCode();
    }

    static QString Anna() { return QStringLiteral("00000000-0000-4000-8000-00000000000a"); }

    // Anna plays one series of the times table of 7 from the menu, and one of 6 that is not the plan's.
    [[nodiscard]] static bool PlaySevenAndSix(RecordStore &store)
    {
        using recordfixture::Posed;
        SeriesRecord seven =
            recordfixture::series(Anna(), QStringLiteral("Anna"), QStringLiteral("times-row"),
                                  QDateTime::currentDateTimeUtc().addSecs(-120),
                                  {Posed{"3 X 7 = ", 21, ExerciseOutcome::FirstTry, {"21"}}});
        seven.Limit = 7;
        SeriesRecord six = seven;
        six.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        six.Limit = 6;
        for (ExerciseRecord &exercise : six.Exercises)
            exercise.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        return store.Save(seven) && store.Save(six);
    }

    TestDirectories Dirs;
    SchoolTestServer Server;
};
