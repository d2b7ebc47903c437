// SPDX-License-Identifier: GPL-3.0-or-later
// The record window's and the check's line about the school: read from the learning record as the upload
// leaves it, worded for the adults.
#include "records/school/SchoolUploadState.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "support/TestDirectories.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using recordfixture::Posed;

class SchoolUploadStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The line says local time; the test's is UTC, whatever the machine's.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    QString File() const { return Dirs.DataFile(QStringLiteral("pimo.sqlite")); }

    // A series begun on that day of December 2026 at 9:00 UTC, uploaded at the time given (empty: not).
    void Practise(int day, const QString &uploadedAt)
    {
        const QList<Posed> posed{{"7 + 5 = ", 12, ExerciseOutcome::FirstTry, {"12"}}};
        const SeriesRecord series = recordfixture::series(QString(), QString(), QStringLiteral("plus-20"),
                                                          recordfixture::at(day), posed);
        {
            RecordStore store(File());
            ASSERT_TRUE(store.Save(series));
        }
        if (uploadedAt.isEmpty())
            return;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mark"));
            db.setDatabaseName(File());
            ASSERT_TRUE(db.open());
            QSqlQuery mark(db);
            mark.prepare(QStringLiteral("UPDATE series SET uploaded_at = ? WHERE id = ?"));
            mark.addBindValue(uploadedAt);
            mark.addBindValue(series.Id);
            ASSERT_TRUE(mark.exec());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("mark"));
    }

    TestDirectories Dirs;
};

TEST_F(SchoolUploadStateTest, SaysWhenRowsLastWentUpOrSinceWhenNothingDid)
{
    const struct
    {
        const char *Name;
        QList<std::pair<int, const char *>> Series; // day, uploaded at
        const char *Problem;
        const char *Line;
        int Waiting;
    } table[] = {
        {"nothing practised", {}, "", "Schule: noch nichts hochgeladen", 0},
        {"nothing practised, the server away",
         {},
         "Die Schul-Datenbank ist nicht erreichbar.",
         "Schule: noch nichts hochgeladen – Die Schul-Datenbank ist nicht erreichbar.",
         0},
        {"all up", {{1, "2027-01-02T21:54:07.123Z"}}, "", "Schule: zuletzt hochgeladen 02.01.2027 21:54", 0},
        {"the newest upload counts",
         {{1, "2026-12-30T08:00:00.000Z"}, {2, "2027-01-02T21:54:00.000Z"}},
         "",
         "Schule: zuletzt hochgeladen 02.01.2027 21:54",
         0},
        {"some waiting, the driver missing",
         {{1, "2026-12-30T08:00:00.000Z"}, {5, ""}},
         "Der PostgreSQL-Treiber fehlt.",
         "Schule: nichts hochgeladen seit 30.12.2026 – Der PostgreSQL-Treiber fehlt.",
         1},
        {"never up: since the oldest waiting series",
         {{3, ""}, {4, ""}},
         "Die Schul-Datenbank ist nicht erreichbar.",
         "Schule: nichts hochgeladen seit 04.12.2026 – Die Schul-Datenbank ist nicht erreichbar.",
         2},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.Name);
        QFile::remove(File());
        for (const auto &[day, uploadedAt] : row.Series)
            Practise(day, QString::fromUtf8(uploadedAt));
        const SchoolUploadState state = SchoolUploadState::Read(File());
        EXPECT_EQ(state.Line(QString::fromUtf8(row.Problem)).toStdString(), row.Line);
        EXPECT_EQ(state.Waiting, row.Waiting);
    }
}

// Looking must not make a record where none is.
TEST_F(SchoolUploadStateTest, AMissingRecordReadsAsNothingAndStaysMissing)
{
    const SchoolUploadState state = SchoolUploadState::Read(File());
    EXPECT_FALSE(state.LastUpload.isValid());
    EXPECT_EQ(state.Waiting, 0);
    EXPECT_FALSE(QFile::exists(File()));
}

// The line over the record's figures says one row in the singular, more in the plural, with the German
// thousands separator.
TEST(SchoolUploadStateLine, SetAsideRowsInSingularAndPlural)
{
    const struct
    {
        qint64 Rows;
        const char *Line;
    } rows[] = {
        {1, "1 Zeile des Lernstands ist nicht hochladbar und bleibt auf diesem Rechner. Zuletzt: kaputt"},
        {2, "2 Zeilen des Lernstands sind nicht hochladbar und bleiben auf diesem Rechner. Zuletzt: kaputt"},
        {1200,
         "1.200 Zeilen des Lernstands sind nicht hochladbar und bleiben auf diesem Rechner. Zuletzt: kaputt"},
    };
    for (const auto &row : rows) {
        SchoolUploadState state;
        state.SetAside = row.Rows;
        state.SetAsideReason = QStringLiteral("kaputt");
        EXPECT_EQ(state.SetAsideLine(), QString::fromUtf8(row.Line)) << row.Rows;
    }
    EXPECT_EQ(SchoolUploadState().SetAsideLine(), QString());
}

} // namespace
