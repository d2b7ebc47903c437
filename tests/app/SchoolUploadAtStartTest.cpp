// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppHarness.h"
#include "pgserver/SchoolTestServer.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"

#include <QUuid>

namespace {

// A computer of a school starts Pimo with rows that could not be sent last time: they go up at once,
// without the child doing anything, and carry the computer's name and class from pimo.ini.
TEST_F(AppHarness, RowsWaitingFromTheLastRunGoUpAtStart)
{
    SchoolTestServer server;
    ASSERT_TRUE(server.StartWithSchema());
    ASSERT_TRUE(server.AddLogin(QStringLiteral("raum7"), QStringLiteral("IN ROLE pimo_schueler")));
    {
        RecordStore store;
        for (int minute = 0; minute < 2; ++minute)
            ASSERT_TRUE(store.Save(recordfixture::series(
                QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("Mia"),
                QStringLiteral("plus-10"), recordfixture::at(0, minute),
                {{"3 + 4 = ", 7, ExerciseOutcome::FirstTry, {"7"}}})));
    }
    Dirs.WriteProfile("[Schule]\r\nDatenbank=" + server.ConnectionString(QStringLiteral("raum7")).toUtf8() +
                      "\r\nKlasse=1c\r\nRechner=raum7-pc2\r\n");
    Start();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return server.SuperuserValue(QStringLiteral("SELECT count(*) FROM pimo.series")).toInt() == 2;
        },
        15000));
    EXPECT_EQ(server
                  .SuperuserValue(QStringLiteral("SELECT class || ' ' || uploaded_by FROM pimo.computers "
                                                 "WHERE name = 'raum7-pc2'"))
                  .toString()
                  .toStdString(),
              "1c raum7");
    App.reset();
}

} // namespace
