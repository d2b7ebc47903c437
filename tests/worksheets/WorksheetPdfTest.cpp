// SPDX-License-Identifier: GPL-3.0-or-later
// The printed sheet read back with pdftotext: every exercise once, in order, numbered, the answer key with
// the same numbers, page numbers, long texts kept on the paper, and files written whole or not at all.
#include "worksheets/WorksheetPdf.h"
#include "support/QtPrinters.h"
#include "worksheets/PdfText.h"
#include "worksheets/SheetTypography.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Shape = WorksheetItem::Shape;

// Builds small worksheets from computed items, has WorksheetPdf turn them into PDF bytes or a
// file, and compares what can be read back with texts worked out here. One helper makes the i-th
// exercise of a shape with its solution (Line, i = 0: "10 - 1 = " and 9), the next fills a sheet
// with them, and expected() writes the line a printed exercise should read as. Layout and content
// are checked on the rendered bytes, word positions and fonts with outside tools on a written
// file, and refusals on the message that Write returns.
WorksheetItem item(Shape shape, int i)
{
    switch (shape) {
    case Shape::Line:
        return {shape,
                {},
                QStringLiteral("%1 - %2 = ").arg(i + 10).arg(i % 9 + 1),
                {},
                QString::number(i + 10 - (i % 9 + 1))};
    case Shape::TwoLines:
        return {shape,
                QStringLiteral("sei a=%1 und b=%2").arg(i + 2).arg(i % 2 + 1),
                QStringLiteral("dann a + b = "),
                {},
                QString::number(i + 2 + i % 2 + 1)};
    case Shape::Comparison:
        return {shape,
                {},
                QStringLiteral("%1+%2").arg(i + 1).arg(7),
                QStringLiteral("%1-%2").arg(2 * i + 20).arg(3),
                i + 8 >= 2 * i + 17 ? QStringLiteral(">") : QStringLiteral("<")};
    }
    return {};
}

// The defaults are a name line, an answer key and Arial; a test that needs something else changes
// the returned copy. Items start at i = 0, so exercise number n on the paper is Items[n - 1].
Worksheet sheet(Shape shape, int count, bool key = true)
{
    Worksheet s{QStringLiteral("Übungsblatt"), true, key, QStringLiteral("Arial"), {}, {}};
    for (int i = 0; i < count; ++i)
        s.Items.push_back(item(shape, i));
    return s;
}

// Gives the form in which PdfExercises returns an exercise: the two lines of TwoLines joined by "
// / ", and a circle in the slot of a comparison unless the key fills it. The first Comparison item
// reads "1. 1 + 7 ○ 20 − 3" on the sheet and has "<" for the circle in the key. Typeset drops the
// blank at the end of the question, so one is added before the solution.
QString expected(const WorksheetItem &it, int number, bool key)
{
    const QString q = SheetTypography::Typeset(it.Question);
    QString text = QStringLiteral("%1. ").arg(number);
    switch (it.Form) {
    case Shape::Line:
        return text + q + (key ? QStringLiteral(" ") + it.Solution : QString());
    case Shape::TwoLines:
        return text + SheetTypography::Typeset(it.FirstLine) + QStringLiteral(" / ") + q +
               (key ? QStringLiteral(" ") + it.Solution : QString());
    case Shape::Comparison:
        return text + q + QStringLiteral(" ") + (key ? it.Solution : QStringLiteral("○")) +
               QStringLiteral(" ") + SheetTypography::Typeset(it.Right);
    }
    return {};
}

struct SheetRow
{
    const char *Name;
    Shape Form;
    int Count;
    // Pages of exercises alone; the key is expected to take as many again.
    int ExercisePages;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of SheetRow; without
// it a failing row would be printed as raw bytes.
void PrintTo(const SheetRow &row, std::ostream *os)
{
    *os << row.Name;
}

class SheetTest : public testing::TestWithParam<SheetRow>
{
};

TEST_P(SheetTest, EveryExerciseOnceInOrderAndTheKeyWithTheSameNumbers)
{
    const SheetRow &row = GetParam();
    const Worksheet s = sheet(row.Form, row.Count);
    const std::optional<QByteArray> pdf = WorksheetPdf::Render(s);
    ASSERT_TRUE(pdf);
    const QStringList pages = PdfPages(*pdf);
    // The counts are asserted before the pages and lists are cut and indexed below. A hundred
    // lines need 4 pages of exercises, so 8 in all: 0 to 3 the sheet, 4 to 7 the key.
    ASSERT_EQ(pages.size(), 2 * row.ExercisePages);

    const QStringList sheetPart = PdfExercises(pages.mid(0, row.ExercisePages));
    const QStringList keyPart = PdfExercises(pages.mid(row.ExercisePages));
    ASSERT_EQ(sheetPart.size(), row.Count);
    ASSERT_EQ(keyPart.size(), row.Count);
    for (int i = 0; i < row.Count; ++i) {
        EXPECT_EQ(sheetPart[i], expected(s.Items[std::size_t(i)], i + 1, false));
        EXPECT_EQ(keyPart[i], expected(s.Items[std::size_t(i)], i + 1, true));
    }
    for (int p = 0; p < pages.size(); ++p) {
        // The numbering runs on through the key: with 8 pages the first key page reads "Seite 5
        // von 8".
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages.size())));
        EXPECT_EQ(pages[p].contains(QStringLiteral("Name:")), p < row.ExercisePages) << "page " << p + 1;
        EXPECT_EQ(pages[p].startsWith(QStringLiteral("Lösungen: Übungsblatt")), p >= row.ExercisePages);
    }
}

// The last argument turns Name into part of the test's name, so names must be unique and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, SheetTest,
                         testing::Values(SheetRow{"one_line_of_twenty_fits_one_page", Shape::Line, 20, 1},
                                         SheetRow{"a_single_exercise", Shape::Line, 1, 1},
                                         SheetRow{"hundred_lines_over_several_pages", Shape::Line, 100, 4},
                                         SheetRow{"two_lines_of_twenty_fit_one_page", Shape::TwoLines, 20, 1},
                                         SheetRow{"two_lines_never_split_over_pages", Shape::TwoLines, 45, 3},
                                         SheetRow{"comparisons_with_their_slot", Shape::Comparison, 20, 1}),
                         [](const testing::TestParamInfo<SheetRow> &info) { return info.param.Name; });

// Forty exercises run onto a second page, so the missing key is checked on a sheet of more than
// one page.
TEST(WorksheetPdf, WithoutKeyOnlyTheExercisePages)
{
    const std::optional<QByteArray> pdf = WorksheetPdf::Render(sheet(Shape::Line, 40, false));
    ASSERT_TRUE(pdf);
    const QStringList pages = PdfPages(*pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(PdfExercises(pages).size(), 40);
    EXPECT_FALSE(pages.join(QString()).contains(QStringLiteral("Lösungen")));
}

// The key stays switched on here, so the joined text shows that neither part prints the two words.
TEST(WorksheetPdf, WithoutNameLineNoNameOrDate)
{
    Worksheet s = sheet(Shape::Line, 5);
    s.NameAndDateLine = false;
    const std::optional<QByteArray> pdf = WorksheetPdf::Render(s);
    ASSERT_TRUE(pdf);
    const QString text = PdfPages(*pdf).join(QString());
    EXPECT_FALSE(text.contains(QStringLiteral("Name:")));
    EXPECT_FALSE(text.contains(QStringLiteral("Datum:")));
}

// A long statement in a wide face must shrink to its column rather than run off the paper.
TEST(WorksheetPdf, LongTextsStayOnThePaper)
{
    Worksheet s = sheet(Shape::TwoLines, 4);
    s.FontFamily = QStringLiteral("Liberation Mono");
    s.Items[1].FirstLine = QStringLiteral("sei a=12345 und b=67890 und c=13579 und d=24680");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lang.pdf"));
    // Write returns a message on failure and nothing on success, hence ASSERT_FALSE for a file
    // that was written.
    ASSERT_FALSE(WorksheetPdf::Write(s, path));
    QProcess reader;
    // With -bbox pdftotext lists each word with its box in points, and "-" sends the list to
    // standard output. The pattern below captures the left and right edge of a word.
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(reader.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\""));
    const double pageWidth = 595.0; // A4 in points
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext(); ++words) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_GE(m.captured(1).toDouble(), 0.0);
        // The right edge may lie at 555 points at most, 595 less 40.
        EXPECT_LE(m.captured(2).toDouble(), pageWidth - 40) << "a word reaches into the right margin";
    }
    // Without this the loop would pass on empty output, having checked no word.
    EXPECT_GT(words, 40);
}

// The exercise font of the settings is the sheet's; a face that is not installed must not leave the choice
// to chance.
TEST(WorksheetPdf, PrintsInTheExerciseFontOrLiberationSans)
{
    // Face is what the sheet asks for, Embedded the family that must be found in the file; the
    // last name stands for a font that is not installed.
    const struct
    {
        const char *Face;
        const char *Embedded;
    } rows[] = {
        {"Liberation Serif", "LiberationSerif"},
        {"Arial", "LiberationSans"},
        {"Eine Schrift, die es nicht gibt", "LiberationSans"},
    };
    for (const auto &row : rows) {
        Worksheet s = sheet(Shape::Line, 3);
        s.FontFamily = QString::fromUtf8(row.Face);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
        ASSERT_FALSE(WorksheetPdf::Write(s, path));
        QProcess fonts;
        fonts.start(QStringLiteral("pdffonts"), {path});
        ASSERT_TRUE(fonts.waitForFinished(30000));
        const QStringList lines =
            QString::fromUtf8(fonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QStringList names;
        // The first two lines of pdffonts are its table head. From a name such as
        // "ABCDEF+LiberationSans-Bold" the subset tag before "+" and the style after "-" are cut,
        // leaving "LiberationSans".
        for (const QString &line : lines.mid(2))
            names.append(line.section(u' ', 0, 0).section(u'+', -1).section(u'-', 0, 0));
        // Regular and bold of one family become one entry, so the comparison fails as soon as a
        // second family is embedded.
        names.removeDuplicates();
        EXPECT_EQ(names, QStringList{QString::fromLatin1(row.Embedded)}) << row.Face;
    }
}

// expected() calls Typeset itself and would go along with a change there; these literal pairs
// would not. They fix the blanks around operators, the real minus sign, the dot for "X" and the
// trimmed ends.
TEST(WorksheetTypography, PrintTypography)
{
    const struct
    {
        const char *Text;
        const char *Printed;
    } rows[] = {
        {"7 + 5 = ", "7 + 5 ="},
        {"3+2+1 = ", "3 + 2 + 1 ="},
        {"9-3-2 = ", "9 − 3 − 2 ="},
        {"sei a=12 und b=7", "sei a = 12 und b = 7"},
        {" sei a + 7 = 19", "sei a + 7 = 19"},
        {"3 X 4 = ", "3 · 4 ="},
        {"21 : 7 = ", "21 : 7 ="},
        {"12+40", "12 + 40"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(SheetTypography::Typeset(QString::fromUtf8(row.Text)), QString::fromUtf8(row.Printed))
            << row.Text;
}

// GoogleTest makes a new fixture for each test, so each starts with an empty folder, which is
// removed with its contents afterwards. Path() just forms a name and creates nothing.
class WriteTest : public testing::Test
{
protected:
    QTemporaryDir Dir;
    QString Path(const char *name) const { return Dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(WriteTest, WritesAWholePdf)
{
    const QString target = Path("blatt.pdf");
    ASSERT_FALSE(WorksheetPdf::Write(sheet(Shape::Line, 3), target));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A PDF starts with "%PDF-" and closes with "%%EOF", so a file cut short fails the second
    // check. A line break may follow the end mark, hence trimmed().
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
}

// A pipe in the way would block the writer or be replaced by the document: neither, a message instead.
TEST_F(WriteTest, RefusesAPipeInTheWay)
{
    const QString fifo = Path("blatt.pdf");
    // mkfifo takes the name as the file system's bytes, which encodeName gives.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const std::optional<QString> failure = WorksheetPdf::Write(sheet(Shape::Line, 3), fifo);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(QStringLiteral("keine gewöhnliche Datei")));
    // isFile() is true for regular files, so a document put in the place of the pipe would show
    // here.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// A folder that cannot be made (a file has its name) stands for any place the document cannot go.
TEST_F(WriteTest, AnUnwritablePlaceSaysSoAndLeavesNothing)
{
    const QString blocker = Path("ordner");
    {
        // The inner block closes the file, so "alt" is on the disk before Write is tried.
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("alt");
    }
    const QString target = blocker + QStringLiteral("/blatt.pdf");
    const std::optional<QString> failure = WorksheetPdf::Write(sheet(Shape::Line, 3), target);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(QStringLiteral("nicht unter")));
    // The folder must still list the one name made above, so no half-written document may appear
    // beside it.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("ordner")});
}

} // namespace
