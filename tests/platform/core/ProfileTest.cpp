// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/profile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace {

// Drives win::GetPrivateProfileString, GetPrivateProfileInt and WritePrivateProfileString against
// real files in a temporary directory and compares both the returned values and the raw bytes. The
// fixture points the environment variable PIMO_WINDIR at that directory, so a bare file name given
// to these functions ends up there. Tests plant bytes with Store, which bypasses the functions
// under test, and inspect the outcome with Contents or Entries, or go through Read and Write,
// which call them. Tables cover parsing, number conversion and line editing; the later tests cover
// freshness after changes, large and random input, and failed writes.
const QString iniName = QStringLiteral("pimo.ini");
// Passed as the default text by Read, so a key that is missing can be told from a key whose value
// is empty. No table row may use it as a stored value.
const QString absent = QStringLiteral("<absent>");

// Every test gets its own, empty Windows directory.
class ProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no test runs against an
        // unset or wrong directory.
        ASSERT_TRUE(Windir.isValid());
        qputenv("PIMO_WINDIR", QFile::encodeName(Windir.path()));
    }
    // The variable belongs to the whole process and would otherwise outlive the fixture, whose
    // directory is deleted with it. This also clears the value that a test has set over the one
    // from SetUp.
    void TearDown() override { qunsetenv("PIMO_WINDIR"); }

    // The name must be relative: QTemporaryDir::filePath refuses absolute paths and returns an
    // empty string for them.
    QString Path(const QString &name = iniName) const { return Windir.filePath(name); }

    // Replaces the whole file in place without the code under test, as another program would. It
    // returns void because the ASSERT macros need that; a failed ASSERT leaves only this helper,
    // and the calling test goes on with the failure recorded.
    void Store(const QByteArray &bytes, const QString &name = iniName) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray Contents(const QString &name = iniName) const
    {
        QFile file(Path(name));
        // A file that is missing or can't be opened gives an empty array, the same as an empty
        // file. Where the difference matters, use Entries.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Names of files and directories directly in the test directory. QDir sorts them by name by
    // default, so two results can be compared as whole lists to prove that nothing was added or
    // left behind.
    QStringList Entries() const
    {
        return QDir(Windir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // Reads one key with the absent marker as default. The default size of 1 << 24, or 16,777,216,
    // is larger than any value stored here, so a result is cut only in tests that pass a size of
    // their own.
    static QString Read(const QString &section, const QString &key, int size = 1 << 24,
                        const QString &file = iniName)
    {
        // The output starts non-empty so that a call which leaves it untouched, for example for
        // size 0, shows up as a wrong result.
        QString out = QStringLiteral("garbage that must be replaced");
        const int copied = win::GetPrivateProfileString(section, key, absent, out, size, file);
        // Holds for every read made through this helper, also for defaults and cut values: the
        // returned count is the length of the text delivered.
        EXPECT_EQ(copied, out.size());
        return out;
    }

    static bool Write(const QString &section, const QString &key, const QString &value,
                      const QString &file = iniName)
    {
        return win::WritePrivateProfileString(section, key, value, file);
    }

    // googletest builds a new fixture object for each test, so each table row also gets a new
    // directory. It is removed with its contents when the fixture is destroyed, after TearDown.
    QTemporaryDir Windir;
};

// A byte string with embedded NULs.
template <qsizetype N> QByteArray bytes(const char (&text)[N])
{
    // N counts the terminating NUL that the compiler adds, hence N - 1. A NUL written out at the
    // end of the literal is kept. Building a QByteArray from a plain pointer would stop at the
    // first NUL instead.
    return QByteArray(text, N - 1);
}

// The lines of a file without their line ends: LF, or CR LF.
// The lines of a file as a reader sees them: each ends at CR LF, LF or a lone CR.
QList<QByteArray> linesOf(const QByteArray &file)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        // An end equal to file.size() means that the last line has no line break. Taking
        // sliced(end) is still valid there and gives an empty array; start then moves past the
        // size and ends the loop.
        qsizetype end = start;
        while (end < file.size() && file[end] != '\r' && file[end] != '\n')
            ++end;
        lines.append(file.sliced(start, end - start));
        // CR LF counts as one break, any other CR or LF as one of its own. "a\r\r\nb" gives "a",
        // "" and "b": the first CR is followed by another CR and so ends a line alone. A break at
        // the very end adds no empty last line.
        start = end + (file.sliced(end).startsWith("\r\n") ? 2 : 1);
    }
    return lines;
}

// Table rows are named by their name, in test names and in failure messages.
template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    // googletest builds the test name from this, so names must be unique within a table and
    // contain only letters, digits and underscores.
    return info.param.Name;
}

// ---------------------------------------------------------------------------------------------------------

struct ReadCase
{
    const char *Name;
    // Rows written as plain string literals end at their first NUL; content with NUL bytes has to
    // go through bytes().
    std::optional<QByteArray> File; // nullopt: no file at all
    const char *Section;
    const char *Key;
    std::optional<QString> Expected; // nullopt: the reader's default
};

// Without this overload, which googletest finds by the type of its argument, the row would be
// printed as a dump of its raw bytes.
void PrintTo(const ReadCase &row, std::ostream *out)
{
    *out << row.Name;
}

class ProfileReadTest : public ProfileTest, public ::testing::WithParamInterface<ReadCase>
{
};

// Stores the row's file, if it has one, and reads one key from it. The names are decoded from
// UTF-8, while the file holds single-byte characters, so rows with umlauts also test the
// conversion between the two.
TEST_P(ProfileReadTest, FindsValueOrGivesDefault)
{
    const ReadCase &row = GetParam();
    if (row.File)
        Store(*row.File);
    const QString section = QString::fromUtf8(row.Section);
    const QString key = QString::fromUtf8(row.Key);
    EXPECT_EQ(Read(section, key), row.Expected.value_or(absent));
    // The integer read has to agree that the key is missing and return its own default. Found
    // values are left out here because they follow the number rules that ProfileIntTest checks.
    if (!row.Expected) {
        EXPECT_EQ(win::GetPrivateProfileInt(section, key, 77, iniName), 77);
    }
}

// Rules held by these rows: names match regardless of case, also for umlauts, and only the first
// matching section and the first matching key in it count. Blanks around names and values are
// dropped. One pair of double quotes around the whole value is removed afterwards, so blanks
// inside it survive: k= " a b " reads as " a b " with both inner blanks. A quote without its
// partner stays. The header "[A" works without its closing bracket, and a semicolon starts a
// comment only at the beginning of a line.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileReadTest,
    ::testing::Values(
        ReadCase{"missing_file", std::nullopt, "A", "k", std::nullopt},
        ReadCase{"empty_file", QByteArray(), "A", "k", std::nullopt},
        ReadCase{"missing_section", "[B]\r\nk=v\r\n", "A", "k", std::nullopt},
        ReadCase{"missing_key", "[A]\r\nj=v\r\n", "A", "k", std::nullopt},
        ReadCase{"key_before_any_section", "k=v\r\n[A]\r\n", "A", "k", std::nullopt},
        ReadCase{"commented_key", "[A]\r\n;k=v\r\n  ; k=w\r\n", "A", "k", std::nullopt},
        ReadCase{"line_without_equals_sign", "[A]\r\nk\r\n", "A", "k", std::nullopt},
        ReadCase{"key_only_in_later_duplicate_section", "[A]\r\nj=1\r\n[a]\r\nk=2\r\n", "A", "k",
                 std::nullopt},
        ReadCase{"crlf_line_ends", "[A]\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"lf_line_ends", "[A]\nk=v\n", "A", "k", "v"},
        ReadCase{"mixed_line_ends", "[A]\nj=1\r\nk=v\n", "A", "k", "v"},
        ReadCase{"no_final_newline", "[A]\r\nk=v", "A", "k", "v"},
        ReadCase{"cr_cr_lf", "[A]\r\nk=v\r\r\n", "A", "k", "v"},
        ReadCase{"section_names_regardless_of_case", "[LOBE]\r\nLob2=Super\r\n", "Lobe", "lob2", "Super"},
        ReadCase{"umlaut_names_regardless_of_case", "[Gr\xD6\xDF]\r\nL\xC4nge=1\r\n", "größ", "länge", "1"},
        ReadCase{"duplicate_section_first_wins", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "k", "1"},
        ReadCase{"duplicate_key_first_wins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        ReadCase{"blanks_around_key_and_value", "[A]\r\n\t k \t=  v w \t\r\n", "A", "k", "v w"},
        ReadCase{"value_of_blanks_only", "[A]\r\nk=   \r\n", "A", "k", ""},
        ReadCase{"equals_sign_in_value", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        ReadCase{"semicolon_in_value", "[A]\r\nk=a;b\r\n", "A", "k", "a;b"},
        ReadCase{"blanks_around_section_name", "  [ A ]  \r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"text_after_section_bracket", "[A] ; note\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"section_header_without_bracket", "[A\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"windows_1252_value", "[A]\r\nk=\xFC\xDF \x80\r\n", "A", "k", QString::fromUtf8("üß €")},
        ReadCase{"bytes_without_1252_letter", "[A]\r\nk=\x81\x8D\r\n", "A", "k",
                 QString(QChar(0x81)) + QChar(0x8D)},
        ReadCase{"nul_byte_in_value", bytes("[A]\r\nk=a\0b\r\n"), "A", "k", QString::fromUtf16(u"a\0b", 3)},
        ReadCase{"lone_cr_ends_the_line", "[A]\r\nk=a\rb\r\n", "A", "k", "a"},
        ReadCase{"cr_only_line_ends", "[A]\rj=1\rk=v\r[B]\rk=w\r", "A", "k", "v"},
        ReadCase{"cr_only_line_ends_later_section", "[A]\rj=1\r[B]\rk=w", "B", "k", "w"},
        ReadCase{"quoted_value", "[A]\r\nk=\"katze.bmp\"\r\n", "A", "k", "katze.bmp"},
        ReadCase{"quoted_value_with_blanks", "[A]\r\nk= \" a b \" \r\n", "A", "k", " a b "},
        ReadCase{"empty_quotes", "[A]\r\nk=\"\"\r\n", "A", "k", ""},
        ReadCase{"lone_quote", "[A]\r\nk=\"\r\n", "A", "k", "\""},
        ReadCase{"opening_quote_only", "[A]\r\nk=\"katze.bmp\r\n", "A", "k", "\"katze.bmp"},
        ReadCase{"closing_quote_only", "[A]\r\nk=katze.bmp\"\r\n", "A", "k", "katze.bmp\""},
        ReadCase{"single_quotes_stay", "[A]\r\nk='x'\r\n", "A", "k", "'x'"},
        ReadCase{"quotes_inside_stay", "[A]\r\nk=a \"b\" c\r\n", "A", "k", "a \"b\" c"},
        ReadCase{"garbage_around_the_key",
                 bytes("\x00\xFF\xFEjunk\r\n[A]\r\n\xFE=\x01\r\n]]]\r\nk=v\r\n\x00"), "A", "k", "v"}),
    caseName<ReadCase>);

// ---------------------------------------------------------------------------------------------------------

struct IntCase
{
    const char *Name;
    // Put between "k=" and the line end as it stands, so blanks and signs reach the parser through
    // the file.
    const char *Value;
    int Expected;
};

void PrintTo(const IntCase &row, std::ostream *out)
{
    *out << row.Name;
}

class ProfileIntTest : public ProfileTest, public ::testing::WithParamInterface<IntCase>
{
};

// Digits after an optional sign are read up to the first other character, and the result is
// reduced to a signed 16-bit number. The default 77 differs from the 0 given for text without
// digits, so "abc" (0) and an empty value (77) can be told apart.
TEST_P(ProfileIntTest, ReadsLeadingDecimalNumberAs16Bit)
{
    Store(QByteArray("[A]\r\nk=") + GetParam().Value + "\r\n");
    EXPECT_EQ(win::GetPrivateProfileInt(QStringLiteral("A"), QStringLiteral("k"), 77, iniName),
              GetParam().Expected);
}

// Numbers outside the range wrap instead of stopping at the limit: 40000 - 65536 = -25536 and
// -32769 + 65536 = 32767. For the thirty digits only the last sixteen matter, because 10^16 is a
// multiple of 65536; 5678901234567890 leaves the remainder 2770. A reader that saturates would
// fail this row.
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileIntTest,
    ::testing::Values(
        IntCase{"plain", "12", 12}, IntCase{"digits_then_letters", "12abc", 12},
        IntCase{"negative", "-3", -3}, IntCase{"plus_sign", "+7", 7},
        IntCase{"surrounding_blanks", "  42  ", 42}, IntCase{"leading_zeros", "007", 7},
        IntCase{"decimal_point", "3.7", 3}, IntCase{"two_numbers", "1 2", 1},
        IntCase{"letters_only", "abc", 0}, IntCase{"sign_only", "-", 0},
        IntCase{"blank_after_sign", "- 3", 0}, IntCase{"hexadecimal", "0x10", 0},
        // As on Windows, an empty value gives the default: the text read behind it copies nothing.
        IntCase{"empty_value", "", 77}, IntCase{"largest", "32767", 32767},
        IntCase{"smallest", "-32768", -32768}, IntCase{"wraps_above_16_bit", "40000", -25536},
        IntCase{"wraps_to_minus_one", "65535", -1}, IntCase{"wraps_to_zero", "65536", 0},
        IntCase{"wraps_below_16_bit", "-32769", 32767},
        IntCase{"thirty_digits", "123456789012345678901234567890", 2770}),
    caseName<IntCase>);

TEST_F(ProfileTest, DefaultOfIntegerReadIs16Bit)
{
    // No file exists here, so the default itself is returned, reduced in the same way as a stored
    // number: 65537 - 65536 = 1.
    EXPECT_EQ(win::GetPrivateProfileInt(QStringLiteral("A"), QStringLiteral("k"), 65537, iniName), 1);
}

// ---------------------------------------------------------------------------------------------------------

TEST_F(ProfileTest, TextReadCopiesAtMostSizeMinusOneCharacters)
{
    const QString longName(79, QLatin1Char('x'));
    const struct
    {
        const char *Name;
        QString Stored;
        // Counts the terminating NUL of the Windows interface, so at most Size - 1 characters
        // arrive. Zero and negative sizes must give an empty text.
        int Size;
        QString Expected;
    } table[] = {
        {"fits", QStringLiteral("abcdef"), 7, QStringLiteral("abcdef")},
        {"cut by one", QStringLiteral("abcdef"), 6, QStringLiteral("abcde")},
        {"79 characters fit 80", longName, 80, longName},
        {"80 characters cut to 79", longName + QLatin1Char('y'), 80, longName},
        {"size one copies nothing", QStringLiteral("abc"), 1, QString()},
        {"size zero copies nothing", QStringLiteral("abc"), 0, QString()},
        {"negative size copies nothing", QStringLiteral("abc"), -5, QString()},
        {"umlauts count as one", QString::fromUtf8("äöüß"), 4, QString::fromUtf8("äöü")},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.Name);
        // Each round overwrites the same key, so the read also depends on the new value replacing
        // the previous one.
        ASSERT_TRUE(Write(QStringLiteral("A"), QStringLiteral("k"), row.Stored));
        EXPECT_EQ(Read(QStringLiteral("A"), QStringLiteral("k"), row.Size), row.Expected);
    }
    // The default is cut like a stored value: size 4 leaves three characters, "<ab".
    EXPECT_EQ(Read(QStringLiteral("A"), QStringLiteral("missing"), 4), absent.left(3));
}

// ---------------------------------------------------------------------------------------------------------

struct WriteCase
{
    const char *Name;
    std::optional<QByteArray> Before; // nullopt: no file yet
    const char *Section;
    const char *Key;
    const char *Value;
    // The complete file expected after the write, byte for byte, including lines that the write
    // had no reason to touch.
    QByteArray After;
    // Differs from Value where storing or reading changes the text: " v " is stored with its
    // blanks but read as "v", and letters without a Windows-1252 code come back as question marks.
    const char *ReadBack; // what a read of the key gives afterwards
};

void PrintTo(const WriteCase &row, std::ostream *out)
{
    *out << row.Name;
}

class ProfileWriteTest : public ProfileTest, public ::testing::WithParamInterface<WriteCase>
{
};

// A write changes or adds exactly one line and keeps every other byte; line ends become CR LF.
TEST_P(ProfileWriteTest, ChangesOneLineAndKeepsTheRest)
{
    const WriteCase &row = GetParam();
    if (row.Before)
        Store(*row.Before);
    const QString section = QString::fromUtf8(row.Section);
    const QString key = QString::fromUtf8(row.Key);
    // A refused write ends the test here, since the comparisons below mean nothing without it.
    ASSERT_TRUE(Write(section, key, QString::fromUtf8(row.Value)));
    EXPECT_EQ(Contents(), row.After);
    EXPECT_EQ(Read(section, key), QString::fromUtf8(row.ReadBack));
}

// A new key goes after the last line of its section that is not blank, so blank lines before the
// next header stay below it. A new section goes to the end of the file with no blank line added.
// Replacing a value keeps the text up to it and drops what follows: "  k = old " becomes "  k =
// new". In the garbage row the lone CR in "j=a\rb" is a line break and is written as CR LF, and
// "[x" ends section A, so k=v is placed after "b".
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileWriteTest,
    ::testing::Values(
        WriteCase{"creates_the_file", std::nullopt, "Parameter", "Aufgaben", "12",
                  "[Parameter]\r\nAufgaben=12\r\n", "12"},
        WriteCase{"fills_an_empty_file", QByteArray(), "A", "k", "v", "[A]\r\nk=v\r\n", "v"},
        WriteCase{"replaces_the_value", "[Parameter]\r\nAufgaben=5\r\nWitze=20\r\n", "Parameter", "Aufgaben",
                  "12", "[Parameter]\r\nAufgaben=12\r\nWitze=20\r\n", "12"},
        WriteCase{"replaces_regardless_of_case", "[lobe]\r\nlob1=alt\r\n", "Lobe", "Lob1", "neu",
                  "[lobe]\r\nlob1=neu\r\n", "neu"},
        WriteCase{"keeps_blanks_around_equals_sign", "[A]\r\n  k = old \r\n", "A", "k", "new",
                  "[A]\r\n  k = new\r\n", "new"},
        WriteCase{"replaces_first_duplicate_key", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "v",
                  "[A]\r\nk=v\r\nk=2\r\n", "v"},
        WriteCase{"adds_to_first_duplicate_section", "[A]\r\nj=1\r\n[a]\r\nk=2\r\n", "A", "k", "v",
                  "[A]\r\nj=1\r\nk=v\r\n[a]\r\nk=2\r\n", "v"},
        WriteCase{"adds_key_above_trailing_blank_lines", "[A]\r\nj=1\r\n\r\n \r\n[B]\r\nk=2\r\n", "A", "k",
                  "v", "[A]\r\nj=1\r\nk=v\r\n\r\n \r\n[B]\r\nk=2\r\n", "v"},
        WriteCase{"adds_key_below_comment", "[A]\r\nj=1\r\n; note\r\n[B]\r\n", "A", "k", "v",
                  "[A]\r\nj=1\r\n; note\r\nk=v\r\n[B]\r\n", "v"},
        WriteCase{"adds_key_to_empty_section", "[A]\r\n[B]\r\n", "A", "k", "v", "[A]\r\nk=v\r\n[B]\r\n", "v"},
        WriteCase{"adds_section_directly_after_the_last_line", "[A]\r\nj=1\r\n", "B", "k", "v",
                  "[A]\r\nj=1\r\n[B]\r\nk=v\r\n", "v"},
        WriteCase{"adds_section_after_text_without_section", "; Pimo\r\n", "A", "k", "v",
                  "; Pimo\r\n[A]\r\nk=v\r\n", "v"},
        WriteCase{"ends_text_without_final_line_break", "; Pimo", "A", "k", "v", "; Pimo\r\n[A]\r\nk=v\r\n",
                  "v"},
        WriteCase{"adds_section_after_last_key_without_line_break", "[A]\r\nj=1", "B", "k", "v",
                  "[A]\r\nj=1\r\n[B]\r\nk=v\r\n", "v"},
        WriteCase{"cr_only_file_gets_crlf", "[A]\rj=1\r[B]\rk=2\r", "A", "k", "v",
                  "[A]\r\nj=1\r\nk=v\r\n[B]\r\nk=2\r\n", "v"},
        WriteCase{"quotes_replaced_by_the_new_value", "[A]\r\nk=\"old\"\r\n", "A", "k", "new",
                  "[A]\r\nk=new\r\n", "new"},
        WriteCase{"adds_section_without_second_blank_line", "[A]\r\nj=1\r\n\r\n", "B", "k", "v",
                  "[A]\r\nj=1\r\n\r\n[B]\r\nk=v\r\n", "v"},
        WriteCase{"lf_file_gets_crlf", "[A]\nj=1\nk=2\n", "A", "k", "v", "[A]\r\nj=1\r\nk=v\r\n", "v"},
        WriteCase{"no_final_newline", "[A]\r\nj=1", "A", "k", "v", "[A]\r\nj=1\r\nk=v\r\n", "v"},
        WriteCase{
            "keeps_garbage_and_undecodable_bytes",
            bytes("\xFF\xFE\x00junk \t\r\n[A]\r\n\x81\x8D\x90=\x9D\r\nno equals sign\r\nj=a\rb\r\r\n[x\r\n"),
            "A", "k", "v",
            bytes("\xFF\xFE\x00junk \t\r\n[A]\r\n\x81\x8D\x90=\x9D\r\nno equals "
                  "sign\r\nj=a\r\nb\r\nk=v\r\n\r\n[x\r\n"),
            "v"},
        WriteCase{"empty_value", "[A]\r\nk=1\r\n", "A", "k", "", "[A]\r\nk=\r\n", ""},
        WriteCase{"blanks_of_value_stored_but_not_read", "[A]\r\n", "A", "k", " v ", "[A]\r\nk= v \r\n", "v"},
        WriteCase{"umlauts_as_single_bytes", std::nullopt, "Grüß Gott", "Länge", "äöüÄÖÜß€",
                  "[Gr\xFC\xDF Gott]\r\nL\xE4nge=\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x80\r\n", "äöüÄÖÜß€"},
        WriteCase{"letters_outside_1252_become_question_marks", std::nullopt, "A", "k", "Łóź",
                  "[A]\r\nk=?\xF3?\r\n", "?ó?"}),
    caseName<WriteCase>);

TEST_F(ProfileTest, WriteThroughBareNameCreatesWindowsDirectory)
{
    const QString windir = Path(QStringLiteral("not/yet/there"));
    // Replaces the directory set by SetUp with one whose last three levels do not exist yet. It
    // lies inside the test directory and is removed with it.
    qputenv("PIMO_WINDIR", QFile::encodeName(windir));
    ASSERT_TRUE(Write(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    QFile file(windir + QStringLiteral("/pimo.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[A]\r\nk=v\r\n"));
}

// Each row would change the meaning of the file if it were written. Key "j=k" with value "x" would
// give the line "j=k=x", which reads as key j, and section "A]B" would give a header that reads as
// A. The write must return false and leave the bytes as they were.
TEST_F(ProfileTest, WriteRefusesTextThatWouldNotReadBackAsOneKey)
{
    const QByteArray before = "[A]\r\nk=1\r\n";
    Store(before);
    const struct
    {
        const char *Name;
        QString Section;
        QString Key;
        QString Value;
    } table[] = {
        {"line feed in value", "A", "k", "x\n[B]"}, {"carriage return in value", "A", "k", "x\ry"},
        {"line feed in key", "A", "k\nj", "x"},     {"line feed in section", "A\nB", "k", "x"},
        {"equals sign in key", "A", "j=k", "x"},    {"key read as section header", "A", "[B]", "x"},
        {"key read as comment", "A", " ;k", "x"},   {"bracket in section", "A]B", "k", "x"},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.Name);
        EXPECT_FALSE(Write(row.Section, row.Key, row.Value));
        EXPECT_EQ(Contents(), before);
        // Reads again through the code under test, so a refused value must not show up in what
        // later reads return either.
        EXPECT_EQ(Read(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("1"));
    }
}

// ---------------------------------------------------------------------------------------------------------

TEST_F(ProfileTest, EachReadSeesEveryEarlierWrite)
{
    // Values of equal length written within the same clock tick: only the cache can tell them apart.
    const QString fullPath = Path();
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const QString key = QStringLiteral("Lob%1").arg(i % 3);
        // Always two digits, 10 to 99, so the file keeps its size once the three keys exist.
        // Writes to the same key are three rounds apart and differ in value, so an outdated read
        // can't pass by chance.
        const QString value = QString::number(10 + i % 90);
        // Odd rounds write by full path and read by bare name, even rounds the other way round.
        // Both spellings must lead to the same, current content.
        ASSERT_TRUE(Write(QStringLiteral("Lobe"), key, value, i % 2 ? fullPath : iniName));
        EXPECT_EQ(Read(QStringLiteral("lobe"), key.toLower(), 80, i % 2 ? iniName : fullPath), value);
        EXPECT_EQ(win::GetPrivateProfileInt(QStringLiteral("LOBE"), key, 0, iniName), value.toInt());
    }
}

TEST_F(ProfileTest, ChangesMadeOutsideAreSeen)
{
    const QString section = QStringLiteral("A");
    const QString key = QStringLiteral("k");
    ASSERT_TRUE(Write(section, key, QStringLiteral("0")));
    EXPECT_EQ(Read(section, key), QStringLiteral("0"));
    // Rewritten in place, same size and within the same time stamp tick as the last read.
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        // Neighbouring rounds store different digits, so a value remembered from the round before
        // is noticed.
        Store("[A]\r\nk=" + QByteArray::number(i % 10) + "\r\n");
        EXPECT_EQ(Read(section, key), QString::number(i % 10));
    }
    ASSERT_TRUE(QFile::remove(Path()));
    // A deleted file must give the default again, even though its content was read a moment ago.
    EXPECT_EQ(Read(section, key), absent);
    Store("[A]\r\nk=new\r\n");
    EXPECT_EQ(Read(section, key), QStringLiteral("new"));
    // A write builds on what is on disk now, not on what was read before.
    Store("[A]\r\nk=new\r\nj=outside\r\n");
    ASSERT_TRUE(Write(section, QStringLiteral("i"), QStringLiteral("mine")));
    EXPECT_EQ(Contents(), QByteArray("[A]\r\nk=new\r\nj=outside\r\ni=mine\r\n"));
}

// ---------------------------------------------------------------------------------------------------------

TEST_F(ProfileTest, VeryLongLinesWork)
{
    const QByteArray longValue(2'000'000, 'v');
    const QByteArray longKey(100'000, 'K');
    const QByteArray before =
        "[A]\r\nlong=" + longValue + "\r\n" + longKey + "=1\r\n" + QByteArray(500'000, '#') + "\r\n";
    Store(before);
    EXPECT_EQ(Read(QStringLiteral("A"), QStringLiteral("long")), QString::fromLatin1(longValue));
    // The key is looked up in lower case, so matching regardless of case has to work over all
    // 100,000 characters.
    EXPECT_EQ(Read(QStringLiteral("A"), QString::fromLatin1(longKey).toLower()), QStringLiteral("1"));
    ASSERT_TRUE(Write(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    // The long line of '#' has no equals sign but is not blank, so the new key goes below it.
    EXPECT_EQ(Contents(), before + "k=v\r\n");
}

TEST_F(ProfileTest, HundredThousandKeys)
{
    constexpr int count = 100'000;
    // The same key name in an earlier section catches a search that ignores section borders.
    QByteArray file = "[Other]\r\nKey50000=elsewhere\r\n[Big]\r\n";
    for (int i = 0; i < count; ++i)
        file += "Key" + QByteArray::number(i) + '=' + QByteArray::number(i * 7) + "\r\n";
    file += "[Last]\r\nk=end\r\n";
    Store(file);

    for (const int i : {0, 1, 50'000, count - 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(
            win::GetPrivateProfileInt(QStringLiteral("big"), QStringLiteral("key%1").arg(i), -1, iniName),
            qint16(i * 7));
    }
    EXPECT_EQ(Read(QStringLiteral("Big"), QStringLiteral("Key%1").arg(count)), absent);
    EXPECT_EQ(Read(QStringLiteral("Last"), QStringLiteral("k")), QStringLiteral("end"));

    ASSERT_TRUE(Write(QStringLiteral("Big"), QStringLiteral("Key50000"), QStringLiteral("changed")));
    ASSERT_TRUE(Write(QStringLiteral("Big"), QStringLiteral("New"), QStringLiteral("added")));
    EXPECT_EQ(Read(QStringLiteral("Big"), QStringLiteral("Key50000")), QStringLiteral("changed"));
    EXPECT_EQ(Read(QStringLiteral("Big"), QStringLiteral("New")), QStringLiteral("added"));
    EXPECT_EQ(Read(QStringLiteral("Big"), QStringLiteral("Key49999")), QString::number(49'999 * 7));
    EXPECT_EQ(Read(QStringLiteral("Other"), QStringLiteral("Key50000")), QStringLiteral("elsewhere"));

    QByteArray expected = file;
    // The surrounding line breaks tie the match to one whole line. The line in [Other] has another
    // value and is not hit.
    expected.replace("\r\nKey50000=350000\r\n", "\r\nKey50000=changed\r\n");
    expected.replace("\r\n[Last]\r\n", "\r\nNew=added\r\n[Last]\r\n");
    // Compared inside EXPECT_TRUE, so a failure does not print both files, each larger than a
    // megabyte.
    EXPECT_TRUE(Contents() == expected);
}

// Whatever the bytes, reads and writes neither crash nor disturb lines they do not change.
TEST_F(ProfileTest, RandomBytesSurviveWrite)
{
    // The fixed seed gives the same files on every run, so the round number in a failure message
    // is enough to repeat it.
    QRandomGenerator random(1234);
    const QByteArray alphabet = bytes("aAkK[]=;\r\n\t \x00\x1A\x81\xFF");
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        // At least one byte, because the check further down expects a CR LF in front of the new
        // header, which an empty file would not get.
        QByteArray file(1 + random.bounded(2000), Qt::Uninitialized);
        // About half of the bytes come from characters with a meaning to the parser, so that
        // headers, keys, comments and odd line breaks occur often; the rest are any byte from 0 to
        // 255.
        for (char &c : file)
            c = random.bounded(2) ? alphabet[random.bounded(alphabet.size())] : char(random.bounded(256));
        Store(file);
        // The result depends on the random bytes and is not compared; the call must return, and
        // Read checks its count.
        Read(QStringLiteral("a"), QStringLiteral("k"));
        ASSERT_TRUE(Write(QStringLiteral("Fresh Section"), QStringLiteral("k"), QStringLiteral("v")));
        EXPECT_EQ(Read(QStringLiteral("fresh section"), QStringLiteral("K")), QStringLiteral("v"));

        const QByteArray after = Contents();
        EXPECT_TRUE(after.endsWith("\r\n[Fresh Section]\r\nk=v\r\n"));
        const QList<QByteArray> before = linesOf(file);
        // Line ends may change to CR LF, so only the text of the lines is compared. The two added
        // lines lie behind the first before.size() lines and are cut off.
        const QList<QByteArray> kept = linesOf(after).mid(0, before.size());
        EXPECT_TRUE(kept == before);
    }
}

// ---------------------------------------------------------------------------------------------------------

// Lowers the file size limit of this process, as a full disk would stop a write. It works for root too,
// where a read-only directory would not.
class FileSizeLimit
{
public:
    // Takes the largest size in bytes to which this process may grow a file. The limit also covers
    // a log or redirected output, so keep the object's scope down to the write under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Saved);
        // Growing a file past the limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the system call fails with an error instead, which the code under
        // test can report. This must come before the limit is lowered.
        SavedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Saved;
        // Only the soft limit changes. The hard limit stays, so the destructor may raise the soft
        // one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit is lifted before the signal gets its old handler
        // back.
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, SavedHandler);
    }
    // A copy would restore the limit and the handler a second time, possibly in the middle of
    // another object's lifetime.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit Saved{};
    void (*SavedHandler)(int) = nullptr;
};

TEST_F(ProfileTest, FailedWriteLeavesFileAndReadsUnchanged)
{
    const QByteArray before = "[A]\r\nk=old\r\n; " + QByteArray(200, 'x') + "\r\n";
    Store(before);
    EXPECT_EQ(Read(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("old"));
    {
        // The file is 216 bytes long and would have 219 with the new value, so the write can't be
        // completed within 100 bytes.
        const FileSizeLimit limit(100);
        EXPECT_FALSE(Write(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("failed")));
    }
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Entries(), QStringList{iniName}); // no temporary file left behind
    // The failed value must not have reached what reads return, even if it was prepared in memory
    // before the write failed.
    EXPECT_EQ(Read(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("old"));
    // The next write starts from the file on disk, without the failed value.
    ASSERT_TRUE(Write(QStringLiteral("A"), QStringLiteral("j"), QStringLiteral("later")));
    EXPECT_EQ(Contents(), "[A]\r\nk=old\r\n; " + QByteArray(200, 'x') + "\r\nj=later\r\n");
}

TEST_F(ProfileTest, FailedWriteCreatesNoFile)
{
    // An ordinary file in the place of a directory makes it impossible to create the path below
    // it.
    const QString blocker = Path(QStringLiteral("plain-file"));
    Store("not a directory", QStringLiteral("plain-file"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("a-directory.ini"))));
    const QStringList before = Entries();
    const struct
    {
        const char *Name;
        QString File;
    } table[] = {
        {"directory cannot be made", blocker + QStringLiteral("/sub/pimo.ini")},
        {"file name is a directory", Path(QStringLiteral("a-directory.ini"))},
        {"file larger than the disk takes", Path(QStringLiteral("new.ini"))},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.Name);
        bool written = true;
        {
            // Four bytes are less than the 22 of "[Section]\r\nkey=value\r\n", which makes the
            // third row fail. The other two fail already because of their paths.
            const FileSizeLimit limit(4);
            written =
                Write(QStringLiteral("Section"), QStringLiteral("key"), QStringLiteral("value"), row.File);
        }
        // Checked after the limit has ended, so a failure message that goes to a log file is not
        // held back by it.
        EXPECT_FALSE(written);
        EXPECT_EQ(Entries(), before);
        EXPECT_EQ(Read(QStringLiteral("Section"), QStringLiteral("key"), 80, row.File), absent);
    }
}

} // namespace
