// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/CsvExport.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "support/QtPrinters.h"
#include "support/TestDirectories.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace recordfixture;
using O = ExerciseOutcome;

namespace {

// Fills a real record store with two series and checks the CSV text made from it, first as bytes
// from CsvExport::Table, then as a file from CsvExport::Write. SetUp saves one series with a child
// id and name and one with neither, so the filters have something to tell apart. Write answers
// std::nullopt on success and a message otherwise. The last case compares the table before and
// after Store.Keep, which switches the way the rows are made. Dirs is declared before Store and
// therefore outlives it.
class CsvExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SeriesRecord first = series(
            QStringLiteral("c1"), QStringLiteral("Anna; \"Ann\""), QStringLiteral("plus-10"), at(0),
            {{"7 + 5 = ", 12, O::AfterRetry, {"11", "12"}, 4.25}, {"3 + 4 = ", 7, O::SolutionShown, {"8"}}});
        ASSERT_TRUE(Store.Save(first));
        ASSERT_TRUE(Store.Save(
            series({}, {}, QStringLiteral("minus-10"), at(1), {{"9 - 3 = ", 6, O::FirstTry, {"6"}}}, 5019)));
    }
    TestDirectories Dirs;
    RecordStore Store;
};

TEST_F(CsvExportTest, OneRowPerExerciseWithHeaderSemicolonsAndDecimalComma)
{
    const QByteArray table = CsvExport::Table(Store, RecordFilter::All());
    ASSERT_TRUE(table.startsWith("\xEF\xBB\xBF"));
    // Each line ends in CRLF, so the empty piece after the last one is skipped. A header and three
    // exercises make 4 lines.
    const QStringList lines =
        QString::fromUtf8(table.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral(
                            "Kind;Kind-ID;Reihe;Befehl;Art;Titel;Grenze;Nr.;Gestellt (UTC);Aufgabe;Antworten;"
                            "Lösung;Ergebnis;Nochmal;Sekunden;Belohnt;Belohnung"));
    // The name holds a ";" and quotes, so it is quoted and its quotes doubled.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"Anna; \"\"Ann\"\"\";c1;")));
    // The fields after the name's own ";".
    const QStringList tail = lines[1].section(QLatin1Char(';'), 5).split(QLatin1Char(';'));
    // 4.25 seconds come out as "4,3", rounded to one decimal. The blank that ends the stored
    // exercise text is gone.
    EXPECT_EQ(tail, (QStringList{"plus-10", "Plusaufgaben bis 10", "10", "1", "2026-12-01T09:00:10Z",
                                 "7 + 5 =", "11, 12", "12", "richtig nach Nochmal", "1", "4,3", "nein", ""}));
    const QStringList loesen = lines[2].section(QLatin1Char(';'), 5).split(QLatin1Char(';'));
    // Pieces 5 to 9 run from "Aufgabe" to "Nochmal".
    EXPECT_EQ(loesen.mid(5, 5), (QStringList{"3 + 4 =", "8", "7", "Lösung gezeigt", "0"}));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral(";;"))) << "practised without a name";
    EXPECT_TRUE(lines[3].contains(QStringLiteral(";beim ersten Mal richtig;0;3,0;ja;")));
}

TEST_F(CsvExportTest, WritesWholeFileOrNothing)
{
    const QString path = Dirs.DataFile(QStringLiteral("lernstand.csv"));
    EXPECT_EQ(CsvExport::Write(Store, RecordFilter::NoName(), path), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header and the one exercise practised without a name.
    EXPECT_EQ(file.readAll().count("\r\n"), 2);

    const QString fifo = Dirs.DataFile(QStringLiteral("fifo.csv"));
    // A blocking open for writing on a FIFO without a reader waits forever, so Write has to refuse
    // it before such an open.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_TRUE(CsvExport::Write(Store, RecordFilter::All(), fifo)
                    .value_or(QString())
                    .contains(QStringLiteral("keine gewöhnliche Datei")));
    // Had the FIFO been deleted it would not be readable, and had it been replaced isFile() would
    // be true.
    EXPECT_TRUE(QFileInfo(fifo).isReadable() && !QFileInfo(fifo).isFile()) << "the FIFO is left alone";
    EXPECT_NE(CsvExport::Write(Store, RecordFilter::All(), Dirs.DataFile(QStringLiteral("no/such/dir.csv"))),
              std::nullopt);
}

// The rows SQLite formats are those the records give, byte for byte, also for what needs quotes, answers
// with quotes and backslashes, no answer at all, and seconds beyond a thousand.
TEST_F(CsvExportTest, QuickRowsAreTheRowsOfTheRecords)
{
    SeriesRecord tricky =
        series(QStringLiteral("c2"), QStringLiteral("Zeile\nzwei"), QStringLiteral("plus-10"), at(2),
               {{"1 + 1 = ", 2, O::AfterRetry, {"\"1\"", "a\\b", ";", ""}, 1234.56},
                {"2 + 2 = ", 4, O::Cancelled, {}, 0.04},
                {"3 + 3 = ", 6, O::FirstTry, {"6"}, 7}});
    tricky.Title = QStringLiteral("Titel; mit \"Zeichen\"");
    tricky.Reward = QStringLiteral("bild\r.bmp");
    tricky.Rewarded = true;
    ASSERT_TRUE(Store.Save(tricky));
    const RecordFilter filters[] = {RecordFilter::All(), RecordFilter::ChildId(QStringLiteral("c2")),
                                    RecordFilter::NoName()};
    // These tables must be taken before Keep below, or both sides of the comparison would be made
    // the same way.
    QList<QByteArray> quick;
    for (const RecordFilter &filter : filters)
        quick.append(CsvExport::Table(Store, filter));
    // A series of this run that waits makes the export read records; it belongs to nobody exported here.
    Store.Keep(series(QStringLiteral("c9"), {}, QStringLiteral("plus-10"), at(3),
                      {{"5 + 5 = ", 10, O::FirstTry, {"10"}}}),
               {});
    // Starts at 1 because All() would take in the kept series of c9 as well.
    for (size_t i = 1; i < std::size(filters); ++i)
        EXPECT_EQ(CsvExport::Table(Store, filters[i]).toStdString(), quick[qsizetype(i)].toStdString()) << i;
    // 1234.56 with a dot for the thousands, a decimal comma and one rounded decimal.
    EXPECT_TRUE(quick[1].contains("1.234,6")) << quick[1].toStdString();
}

} // namespace
