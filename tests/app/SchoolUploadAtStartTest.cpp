// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppHarness.h"
#include "pgserver/PgTestServer.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"

#include <QUuid>

namespace {

// A computer of a school starts Pimo with rows that could not be sent last time: they go up at once,
// without the child doing anything, and carry the computer's name and class from pimo.ini.
TEST_F(AppHarness, RowsWaitingFromTheLastRunGoUpAtStart)
{
    PgTestServer server;
    ASSERT_TRUE(server.start());
    {
        SchoolConnection owner;
        ASSERT_TRUE(owner.open(server.connectionString(QStringLiteral("pimo_super"))).ok());
        QSqlDatabase db = owner.database();
        int from = 0;
        ASSERT_TRUE(SchoolSchema::Migrate(db, from).ok());
    }
    ASSERT_TRUE(server.addLogin(QStringLiteral("raum7"), QStringLiteral("IN ROLE pimo_schueler")));
    {
        RecordStore store;
        for (int minute = 0; minute < 2; ++minute)
            ASSERT_TRUE(store.Save(recordfixture::series(
                QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("Mia"),
                QStringLiteral("plus-10"), recordfixture::at(0, minute),
                {{"3 + 4 = ", 7, ExerciseOutcome::FirstTry, {"7"}}})));
    }
    dirs.writeProfile("[Schule]\r\nDatenbank=" + server.connectionString(QStringLiteral("raum7")).toUtf8() +
                      "\r\nKlasse=1c\r\nRechner=raum7-pc2\r\n");
    start();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return server.superuserValue(QStringLiteral("SELECT count(*) FROM pimo.series")).toInt() == 2;
        },
        15000));
    EXPECT_EQ(server
                  .superuserValue(QStringLiteral("SELECT class || ' ' || uploaded_by FROM pimo.computers "
                                                 "WHERE name = 'raum7-pc2'"))
                  .toString()
                  .toStdString(),
              "1c raum7");
    app.reset();
}

} // namespace
