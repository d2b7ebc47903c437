// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/JokeFile.h"
#include "support/TestDirectories.h"

#include <gtest/gtest.h>

namespace {

// Checks how joke files are written, read and found. A file is a header of 4 bytes followed by
// records of 50 bytes padded with zeros; record and editorFile build such bytes by hand, so writer
// and reader are each measured against the format and not only against each other. The fixture
// puts files into a directory of its own, JokeFile reads or writes them by name, and linesOf turns
// the result into comparable strings.
QByteArray record(const QByteArray &oem)
{
    QByteArray bytes = oem;
    bytes.resize(JokeFile::RecordSize, '\0');
    return bytes;
}

// A joke file as the editor writes it: the header and nine records.
QByteArray editorFile(const QList<QByteArray> &lines)
{
    // The length is given because the header ends in a zero byte, which a plain C string would
    // drop, moving every record one byte forward.
    QByteArray bytes("RLS\0", 4);
    // value(i) gives an empty array past the end of the list, so a short list still yields nine
    // records: 4 + 9 x 50 = 454 bytes.
    for (int i = 0; i < 9; ++i)
        bytes += record(lines.value(i));
    return bytes;
}

struct JokeFileFixture
{
    TestDirectories Dirs;

    // The assertion leaves only this method. The calling test goes on, though it is marked as
    // failed.
    void Put(const QString &name, const QByteArray &bytes) const
    {
        ASSERT_TRUE(Dirs.WriteDataFile(name, bytes));
    }
    QByteArray BytesOf(const QString &name) const { return Dirs.ReadDataFile(name); }
};

// Takes LineCount lines, blank ones included. Null and empty strings compare equal in Qt, so the
// tables may write {} for a blank line.
QStringList linesOf(const JokeText &joke)
{
    QStringList lines;
    for (int i = 0; i < joke.LineCount; ++i)
        lines << JokeFile::Line(joke, i);
    return lines;
}

} // namespace

TEST(JokeFile, FileNameHasTheNumberWithoutLeadingZeros)
{
    EXPECT_EQ(JokeFile::FileName(1), QStringLiteral("witz1.dat"));
    EXPECT_EQ(JokeFile::FileName(21), QStringLiteral("witz21.dat"));
}

TEST(JokeFile, UmlautsSurviveWriterAndReader)
{
    JokeFileFixture f;
    const QString umlauts = QString::fromUtf8("ä ö ü Ä Ö Ü ß");
    ASSERT_TRUE(JokeFile::Write(QStringLiteral("witz21.dat"), {umlauts, QString(), QStringLiteral("Ende")}));

    const QByteArray bytes = f.BytesOf(QStringLiteral("witz21.dat"));
    // Each letter is one byte on disk. The spaces between the escapes are part of the text and
    // also end them, since a hex escape takes in every hex digit that follows.
    EXPECT_EQ(bytes, editorFile({"\x84 \x94 \x81 \x8E \x99 \x9A \xE1", {}, "Ende"}))
        << "code page 850 on disk";

    JokeText joke;
    ASSERT_EQ(JokeFile::Read(QStringLiteral("witz21.dat"), joke), JokeFile::Result::Ok);
    EXPECT_EQ(joke.LineCount, 9);
    // The text is the nine records of 50 without the header, their padding included.
    EXPECT_EQ(joke.Text.size(), 450);
    const QStringList expected = {umlauts, {}, QStringLiteral("Ende"), {}, {}, {}, {}, {}, {}};
    EXPECT_EQ(linesOf(joke), expected);
}

TEST(JokeFile, WriterKeepsNineLinesOfAtMost34Characters)
{
    JokeFileFixture f;
    QStringList lines;
    // Both limits are passed: eleven lines instead of nine, and 8 characters repeated 5 times make
    // 40 instead of 34.
    for (int i = 0; i < 11; ++i)
        lines << QStringLiteral("Zeile %1 ").arg(i).repeated(5);
    ASSERT_TRUE(JokeFile::Write(QStringLiteral("witz3.dat"), lines));
    EXPECT_EQ(f.BytesOf(QStringLiteral("witz3.dat")).size(), 454);
    JokeText joke;
    ASSERT_EQ(JokeFile::Read(QStringLiteral("witz3.dat"), joke), JokeFile::Result::Ok);
    ASSERT_EQ(joke.LineCount, 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(JokeFile::Line(joke, i), lines[i].left(34)) << i;
}

TEST(JokeFile, EmptyJokeIsHeaderAndNineZeroRecords)
{
    JokeFileFixture f;
    ASSERT_TRUE(JokeFile::Write(QStringLiteral("witz1.dat"), {}));
    EXPECT_EQ(f.BytesOf(QStringLiteral("witz1.dat")), editorFile({}));
}

TEST(JokeFile, WriterGoesToTheUserDataDirectoryAndReplacesTheFile)
{
    JokeFileFixture f;
    // The old file is longer than the new one, so a writer that did not cut it off would leave a
    // tail of x behind and the comparison would fail.
    f.Put(QStringLiteral("witz4.dat"), QByteArray(1000, 'x'));
    ASSERT_TRUE(JokeFile::Write(QStringLiteral("witz4.dat"), {QStringLiteral("Neu")}));
    EXPECT_EQ(f.BytesOf(QStringLiteral("witz4.dat")), editorFile({"Neu"}));
}

TEST(JokeFile, WriteFailureIsReported)
{
    JokeFileFixture f;
    // The data directory cannot be made: a file stands in its place.
    f.Put(QStringLiteral("blocked"), "kein Ordner");
    qputenv("PIMO_DATADIR", f.Dirs.DataFile(QStringLiteral("blocked")).toLocal8Bit());
    // An EXPECT, not an ASSERT, so that the variable is set back even when this fails.
    EXPECT_FALSE(JokeFile::Write(QStringLiteral("witz5.dat"), {QStringLiteral("Hallo")}));
    qputenv("PIMO_DATADIR", f.Dirs.Data().toLocal8Bit());
    EXPECT_EQ(f.BytesOf(QStringLiteral("blocked")), QByteArray("kein Ordner"));
}

TEST(JokeFile, LineCountIsFileLengthOver50)
{
    const QByteArray editor = editorFile({"Erste", "Zweite", "Dritte"});
    const QStringList editorLines = {
        QStringLiteral("Erste"), QStringLiteral("Zweite"), QStringLiteral("Dritte"), {}, {}, {}, {}, {}, {}};
    struct Row
    {
        const char *Name;
        QByteArray Content;
        JokeFile::Result Result;
        qint16 LineCount;
        QStringList Lines;
    };
    // The count is the whole length, header included, divided by 50 and rounded down: 454 and 479
    // give 9, 54 gives 1, 100 gives 2. A count of 0 is damaged. The upper limit is 65536 bytes,
    // which still gives 1310 lines; one byte more is damaged.
    const Row rows[] = {
        {"only the header", QByteArray("RLS\0", 4), JokeFile::Result::Damaged, 0, {}},
        {"shorter than the header", QByteArray("RL"), JokeFile::Result::Damaged, 0, {}},
        {"empty file", QByteArray(), JokeFile::Result::Damaged, 0, {}},
        {"editor file of 454 bytes", editor, JokeFile::Result::Ok, 9, editorLines},
        {"454 + 25 bytes: the part record is not a line", editor + QByteArray(25, 'Z'), JokeFile::Result::Ok,
         9, editorLines},
        {"one short record: 54 bytes",
         QByteArray("RLS\0Hallo", 9) + QByteArray(45, '\0'),
         JokeFile::Result::Ok,
         1,
         {QStringLiteral("Hallo")}},
        {"100 bytes: the header counts, so the short second record is a line",
         QByteArray("RLS\0", 4) + record("Eins") + QByteArray("Zwei").leftJustified(46, '\0'),
         JokeFile::Result::Ok,
         2,
         {QStringLiteral("Eins"), QStringLiteral("Zwei")}},
        {"header is not looked at",
         QByteArray("XYZW", 4) + record("Hallo"),
         JokeFile::Result::Ok,
         1,
         {QStringLiteral("Hallo")}},
        {"64 KiB is still a joke",
         QByteArray("RLS\0", 4) + record("Hallo") + QByteArray(65536 - 54, '\0'),
         JokeFile::Result::Ok,
         1310,
         {}},
        {"longer than 64 KiB",
         QByteArray("RLS\0", 4) + record("Hallo") + QByteArray(65536 - 53, '\0'),
         JokeFile::Result::Damaged,
         0,
         {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        JokeFileFixture f;
        f.Put(QStringLiteral("witz1.dat"), row.Content);
        JokeText joke;
        // A value no row expects, so a Read that leaves the count alone is noticed, also for
        // damaged files.
        joke.LineCount = 77;
        EXPECT_EQ(JokeFile::Read(QStringLiteral("witz1.dat"), joke), row.Result);
        EXPECT_EQ(joke.LineCount, row.LineCount);
        // Rows without lines check the count only: the damaged ones and the joke of 1310 lines.
        if (!row.Lines.isEmpty()) {
            EXPECT_EQ(linesOf(joke), row.Lines);
        }
    }
}

TEST(JokeFile, MissingFileIsMissing)
{
    JokeFileFixture f;
    JokeText joke;
    // A file that is not there is told apart from one that is there but too short, which is
    // Damaged.
    EXPECT_EQ(JokeFile::Read(QStringLiteral("witz999.dat"), joke), JokeFile::Result::Missing);
    EXPECT_EQ(joke.LineCount, 0);
}

TEST(JokeFile, RecordOf50CharactersWithoutZeroIsExactlyThose50)
{
    JokeFileFixture f;
    const QByteArray full = QByteArray("0123456789").repeated(5);
    f.Put(QStringLiteral("witz2.dat"), QByteArray("RLS\0", 4) + full + record("danach"));
    JokeText joke;
    ASSERT_EQ(JokeFile::Read(QStringLiteral("witz2.dat"), joke), JokeFile::Result::Ok);
    ASSERT_EQ(joke.LineCount, 2);
    // The record has no zero to stop at, so the line must end at the record's edge and not run on
    // into "danach".
    EXPECT_EQ(JokeFile::Line(joke, 0), QString::fromLatin1(full));
    EXPECT_EQ(JokeFile::Line(joke, 1), QStringLiteral("danach"));
    // With two lines the valid indexes are 0 and 1; one outside on either side gives an empty
    // string.
    EXPECT_EQ(JokeFile::Line(joke, 2), QString()) << "past the text";
    EXPECT_EQ(JokeFile::Line(joke, -1), QString());
}

TEST(JokeFile, ZeroBytesStayInTheText)
{
    JokeFileFixture f;
    f.Put(QStringLiteral("witz2.dat"), editorFile({"Hallo"}));
    JokeText joke;
    ASSERT_EQ(JokeFile::Read(QStringLiteral("witz2.dat"), joke), JokeFile::Result::Ok);
    ASSERT_EQ(joke.Text.size(), 450);
    // Index 5 is the first padding byte after "Hallo". Text keeps the padding, and Line is what
    // leaves it out.
    EXPECT_EQ(joke.Text[5], QChar(0));
    EXPECT_EQ(joke.Text.mid(0, 5), QStringLiteral("Hallo"));
}

TEST(JokeFile, UserJokeComesBeforeTheShippedOne)
{
    JokeFileFixture f;
    JokeText shipped;
    // The shipped joke has to be read first, while the user's directory has no file of that name.
    // The user's file then goes in with a name in capitals and must still be found under the small
    // one.
    ASSERT_EQ(JokeFile::Read(QStringLiteral("witz1.dat"), shipped), JokeFile::Result::Ok);
    f.Put(QStringLiteral("WITZ1.DAT"), editorFile({"Mein eigener Witz"}));
    JokeText own;
    ASSERT_EQ(JokeFile::Read(QStringLiteral("witz1.dat"), own), JokeFile::Result::Ok);
    EXPECT_EQ(JokeFile::Line(own, 0), QStringLiteral("Mein eigener Witz"));
    EXPECT_NE(JokeFile::Line(shipped, 0), JokeFile::Line(own, 0));
}
