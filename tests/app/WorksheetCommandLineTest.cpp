// SPDX-License-Identifier: GPL-3.0-or-later
// "pimo --worksheet" and "pimo --list-kinds" as a user runs them, without a display and without a locale:
// every kind's sheet read back with pdftotext, each exercise checked by its kind's own rule and its
// solution on the key page worked out again from the printed text.
#include "exercises/core/ExerciseKinds.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "support/QtPrinters.h"
#include "worksheets/PdfText.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// Runs the built program as a child process and judges it by its exit code, its output and the PDF
// it writes. The function pimo starts it in a temporary home folder and returns an Outcome. For
// the sheets, each row of kRows drives one run: the PDF text is split into sheet and key pages,
// workedOut solves every question through letters and evaluate, and the result is compared with
// the key. The CommandLineTest cases cover the options, where 0 means success, 2 a request that is
// refused as given and 1 one that could not be carried out.
struct Outcome
{
    // Stays -1 when the program did not finish, a value that none of the expected codes 0, 1 and 2
    // equals.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Uses home for both folders the program is told about, so a run neither reads nor changes the
// user's own data, and a test can put records there beforehand.
Outcome pimo(const QStringList &arguments, const QTemporaryDir &home)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits the remaining environment; these are taken out so that the settings of
    // the machine running the tests can't supply a display or a language.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE", "LC_ALL"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("PIMO_WINDIR"), home.path());
    env.insert(QStringLiteral("PIMO_DATADIR"), home.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PIMO_BINARY), arguments);
    // False after 60 seconds without an end, and also when the program could not be started. The
    // caller then gets the default Outcome.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The sheets print the true minus sign and the middle dot, not the ASCII hyphen and asterisk, so
// the comparisons in evaluate must use these characters.
const QString Minus = QString(QChar(0x2212));
const QString Times = QString(QChar(0x00B7));

// Works a printed expression out from left to right: "12 + 40", "9 − 3 − 2", "3 · 4", "21 : 7", with
// letters from values.
std::optional<int> evaluate(const QString &expression, const std::map<QString, int> &values = {})
{
    // Operands land at even places and operators at odd ones: "12 + 40" gives "12", "+", "40".
    // This relies on the spaces around each operator.
    const QStringList tokens = expression.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Reads a token as a number first and looks it up as a letter only if that fails. A letter
    // without a value gives nullopt, which ends the whole evaluation.
    const auto operand = [&values](const QString &token) -> std::optional<int> {
        bool ok = false;
        const int number = token.toInt(&ok);
        if (ok)
            return number;
        const auto found = values.find(token);
        return found == values.end() ? std::nullopt : std::optional<int>(found->second);
    };
    // A complete expression has an odd number of tokens. "3 +" has two and is turned down here, as
    // is an empty text.
    if (tokens.isEmpty() || tokens.size() % 2 == 0)
        return std::nullopt;
    std::optional<int> value = operand(tokens[0]);
    // There is no precedence: "9 − 3 − 2" goes 9, 6, 4, but "2 + 3 · 4" would give 20. That is
    // enough for kRows, where no pattern mixes the dot or the colon with plus or minus.
    for (int i = 1; value && i + 1 < tokens.size(); i += 2) {
        const std::optional<int> next = operand(tokens[i + 1]);
        if (!next)
            return std::nullopt;
        // Each branch needs its exact sign. Division counts only when it leaves no remainder, so
        // "21 : 7" gives 3 while "22 : 7" falls through to nullopt; the test for zero comes before
        // the remainder is taken. An unknown sign ends the same way.
        if (tokens[i] == QStringLiteral("+"))
            *value += *next;
        else if (tokens[i] == Minus)
            *value -= *next;
        else if (tokens[i] == Times)
            *value *= *next;
        else if (tokens[i] == QStringLiteral(":") && *next != 0 && *value % *next == 0)
            *value /= *next;
        else
            return std::nullopt;
    }
    return value;
}

// What the letters of a statement stand for: "sei a = 12 und b = 7", "sei a + 7 = 19", "sei a − 7 = 5".
std::optional<std::map<QString, int>> letters(const QString &statement)
{
    // The part with b is optional, so one pattern serves statements with one and with two letters.
    static const QRegularExpression given(QStringLiteral("^sei a = (\\d+)(?: und b = (\\d+))?$"));
    static const QRegularExpression equation(QStringLiteral("^sei a ([+\u2212]) (\\d+) = (\\d+)$"));
    std::map<QString, int> values;
    if (const QRegularExpressionMatch m = given.match(statement); m.hasMatch()) {
        values[QStringLiteral("a")] = m.captured(1).toInt();
        // Without this test a missing b would be entered as 0, because an empty capture converts
        // to 0, and a question asking for b would get an answer instead of nullopt.
        if (m.hasCaptured(2))
            values[QStringLiteral("b")] = m.captured(2).toInt();
        return values;
    }
    if (const QRegularExpressionMatch m = equation.match(statement); m.hasMatch()) {
        const int term = m.captured(2).toInt();
        const int result = m.captured(3).toInt();
        // Solves the equation for a: "sei a + 7 = 19" gives 19 - 7 = 12 and "sei a − 7 = 5" gives
        // 5 + 7 = 12. The pattern admits just these two signs, so whatever isn't plus is minus.
        values[QStringLiteral("a")] = m.captured(1) == QStringLiteral("+") ? result - term : result + term;
        return values;
    }
    return std::nullopt;
}

// The right answer of a printed exercise, worked out from its text alone: a number, "<" or ">".
std::optional<QString> workedOut(const QString &question)
{
    // U+25CB is the circle printed where the sign belongs. Comparisons are tried first because
    // they have no " =" at the end and would be turned down further below.
    static const QRegularExpression comparison(QStringLiteral("^(.+) \u25CB (.+)$"));
    if (const QRegularExpressionMatch m = comparison.match(question); m.hasMatch()) {
        const std::optional<int> left = evaluate(m.captured(1));
        const std::optional<int> right = evaluate(m.captured(2));
        // Two equal sides have neither "<" nor ">" as an answer, so such an exercise counts as
        // unsolvable and makes the sheet test fail.
        if (!left || !right || *left == *right)
            return std::nullopt;
        return *left > *right ? QStringLiteral(">") : QStringLiteral("<");
    }
    std::map<QString, int> values;
    QString asked = question;
    // Two-line exercises carry this separator between statement and question. Without it the whole
    // text is the question and values stays empty.
    if (const qsizetype slash = question.indexOf(QStringLiteral(" / dann ")); slash >= 0) {
        const std::optional<std::map<QString, int>> given = letters(question.left(slash));
        if (!given)
            return std::nullopt;
        values = *given;
        // The separator is 8 characters long. "sei a = 12 / dann a + 3 =" is cut into "sei a = 12"
        // and "a + 3 =", which gives 15.
        asked = question.mid(slash + 8);
    }
    if (!asked.endsWith(QStringLiteral(" =")))
        return std::nullopt;
    // Drops the " =" before evaluating. For an equation only "a" remains, a single token whose
    // value is the answer.
    const std::optional<int> value = evaluate(asked.chopped(2), values);
    return value ? std::optional<QString>(QString::number(*value)) : std::nullopt;
}

// Every number in a printed exercise.
std::vector<int> numbers(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    std::vector<int> found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found.push_back(it.next().captured().toInt());
    return found;
}

// One kind of exercise and what its sheet must look like. KindSheetTest takes one row for each
// test, and ListsEveryKindOfTheMenusOnceWithItsMenuText uses the table to find kinds that lack a
// row.
struct KindRow
{
    const char *Kind;
    const char *Limit; // nullptr: the kind's own limit
    // The whole printed exercise; a two-line one as "statement / question".
    const char *Pattern;
    int Smallest, Largest; // every number of the exercise and its solution lies in this range...
    int Step;              // ...and is a multiple of this
    int Distinct;          // 0: 20 different exercises; else the kind has only this many
};

// googletest finds this by the type of its argument, so it has to stay in KindRow's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const KindRow &row, std::ostream *os)
{
    *os << row.Kind;
}

// Adjacent string literals are joined by the compiler, which lets the patterns below be put
// together from these pieces. Both macros are undefined after the table so that such short names
// don't reach later code.
#define NUM "(\\d+)"
#define M "\u2212"
// Distinct follows from the range. In plus-6 both terms are at least 1 and the sum at most 5,
// which leaves 4 + 3 + 2 + 1 = 10 exercises. In predecessor-10 the first number runs from 1 to 8,
// so there are 8, and 1 − 1 brings the smallest number down to 0.
const KindRow kRows[] = {
    {"plus-6", nullptr, "^" NUM " \\+ " NUM " =$", 1, 5, 1, 10},
    {"plus-10", nullptr, "^" NUM " \\+ " NUM " =$", 1, 9, 1, 0},
    {"plus-limit", "15", "^" NUM " \\+ " NUM " =$", 1, 14, 1, 0},
    {"successor-10", nullptr, "^" NUM " \\+ 1 =$", 1, 9, 1, 8},
    {"successor-20", nullptr, "^" NUM " \\+ 1 =$", 1, 19, 1, 18},
    {"successor-limit", "40", "^" NUM " \\+ 1 =$", 1, 39, 1, 0},
    {"plus-one-unknown", nullptr, "^sei a = " NUM " / dann a \\+ " NUM " =$", 1, 99, 1, 0},
    {"plus-two-unknowns", nullptr, "^sei a = " NUM " und b = " NUM " / dann a \\+ b =$", 1, 99, 1, 0},
    {"long-plus-10", nullptr, "^" NUM " \\+ " NUM " \\+ " NUM " =$", 1, 9, 1, 0},
    {"long-plus-20", nullptr, "^" NUM " \\+ " NUM " \\+ " NUM " =$", 1, 19, 1, 0},
    {"long-plus-limit", "30", "^" NUM " \\+ " NUM " \\+ " NUM " =$", 1, 29, 1, 0},
    {"plus-10-20", nullptr, "^" NUM " \\+ " NUM " =$", 1, 19, 1, 0},
    {"plus-tens", nullptr, "^" NUM " \\+ " NUM " =$", 10, 990, 10, 0},
    {"plus-equation", nullptr, "^sei a \\+ " NUM " = " NUM " / dann a =$", 1, 99, 1, 0},
    {"minus-6", nullptr, "^" NUM " " M " " NUM " =$", 1, 5, 1, 10},
    {"minus-10", nullptr, "^" NUM " " M " " NUM " =$", 1, 9, 1, 0},
    {"minus-limit", "15", "^" NUM " " M " " NUM " =$", 1, 14, 1, 0},
    {"predecessor-10", nullptr, "^" NUM " " M " 1 =$", 0, 8, 1, 8},
    {"predecessor-20", nullptr, "^" NUM " " M " 1 =$", 0, 18, 1, 18},
    {"predecessor-limit", "40", "^" NUM " " M " 1 =$", 0, 38, 1, 0},
    {"long-minus-10", nullptr, "^" NUM " " M " " NUM " " M " " NUM " =$", 1, 7, 1, 0},
    {"long-minus-20", nullptr, "^" NUM " " M " " NUM " " M " " NUM " =$", 1, 17, 1, 0},
    {"long-minus-limit", "30", "^" NUM " " M " " NUM " " M " " NUM " =$", 1, 27, 1, 0},
    {"minus-one-unknown", nullptr, "^sei a = " NUM " / dann a " M " " NUM " =$", 1, 98, 1, 0},
    {"minus-two-unknowns", nullptr, "^sei a = " NUM " und b = " NUM " / dann a " M " b =$", 1, 98, 1, 0},
    {"minus-10-20", nullptr, "^" NUM " " M " " NUM " =$", 1, 19, 1, 0},
    {"minus-tens", nullptr, "^" NUM " " M " " NUM " =$", 10, 990, 10, 0},
    {"minus-equation", nullptr, "^sei a " M " " NUM " = " NUM " / dann a =$", 1, 98, 1, 0},
    {"compare-10", nullptr, "^" NUM " \u25CB " NUM "$", 1, 9, 1, 0},
    {"compare-20", nullptr, "^" NUM " \u25CB " NUM "$", 1, 19, 1, 0},
    {"compare-tens", nullptr, "^" NUM " \u25CB " NUM "$", 10, 90, 10, 0},
    {"compare-100", nullptr, "^" NUM " \u25CB " NUM "$", 1, 99, 1, 0},
    {"compare-two-sums", nullptr, "^" NUM " \\+ " NUM " \u25CB " NUM " \\+ " NUM "$", 1, 99, 1, 0},
    {"compare-sum-difference", nullptr, "^" NUM " \\+ " NUM " \u25CB " NUM " " M " " NUM "$", 1, 99, 1, 0},
    // A single row has only its ten factors.
    {"times-row", "7", "^" NUM " \u00B7 7 =$", 1, 70, 1, 10},
    {"times-mixed", nullptr, "^" NUM " \u00B7 " NUM " =$", 1, 90, 1, 0},
    {"divide-by", "4", "^" NUM " : 4 =$", 1, 40, 1, 10},
    {"divide-mixed", nullptr, "^" NUM " : " NUM " =$", 1, 90, 1, 0},
    {"times-or-divide", nullptr, "^" NUM " [\u00B7:] " NUM " =$", 1, 90, 1, 0},
};
#undef NUM
#undef M

// googletest builds a new fixture for each row, so every kind starts with an empty home folder and
// can't find the PDF of another.
class KindSheetTest : public testing::TestWithParam<KindRow>
{
protected:
    QTemporaryDir Home;
};

TEST_P(KindSheetTest, TwentyExercisesEachWithItsRightSolutionOnTheKeyPage)
{
    const KindRow &row = GetParam();
    const QString pdf = Home.filePath(QStringLiteral("blatt.pdf"));
    // The fixed seed makes a failure come back with the same exercises on the next run. No --count
    // is given, so the 20 exercises expected below are the program's own default.
    QStringList arguments{QStringLiteral("--worksheet"), QString::fromLatin1(row.Kind),
                          QStringLiteral("--seed"),      QStringLiteral("4711"),
                          QStringLiteral("--output"),    pdf};
    if (row.Limit)
        arguments << QStringLiteral("--limit") << QString::fromLatin1(row.Limit);
    const Outcome run = pimo(arguments, Home);
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();

    const QStringList pages = PdfPages(pdf);
    // Index of the first page that begins with the key's heading. If there is none, find_if
    // returns the end and keyStart equals the number of pages, which the next assertion catches.
    const qsizetype keyStart =
        std::find_if(pages.begin(), pages.end(),
                     [](const QString &page) { return page.startsWith(QStringLiteral("Lösungen")); }) -
        pages.begin();
    ASSERT_LT(keyStart, pages.size()) << "no key page";
    // Pages before keyStart hold the questions, the rest the solutions; either part may run over
    // several pages.
    const QStringList sheet = PdfExercises(pages.mid(0, keyStart));
    const QStringList key = PdfExercises(pages.mid(keyStart));
    // Both counts must hold before the loop, which reads entries 0 to 19 of each list.
    ASSERT_EQ(sheet.size(), 20);
    ASSERT_EQ(key.size(), 20);

    // Separates the running number from the exercise, so that question and key line can be
    // compared without it.
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\. (.*)$"));
    const QRegularExpression pattern(QString::fromUtf8(row.Pattern));
    QSet<QString> different;
    for (int i = 0; i < 20; ++i) {
        const QRegularExpressionMatch onSheet = numbered.match(sheet[i]);
        const QRegularExpressionMatch onKey = numbered.match(key[i]);
        ASSERT_TRUE(onSheet.hasMatch() && onKey.hasMatch());
        // Numbers start at 1 on both parts, so entry i of the key belongs to entry i of the sheet.
        EXPECT_EQ(onSheet.captured(1).toInt(), i + 1);
        EXPECT_EQ(onKey.captured(1).toInt(), i + 1);
        const QString question = onSheet.captured(2);
        EXPECT_TRUE(pattern.match(question).hasMatch()) << question.toStdString();
        different.insert(question);

        const std::optional<QString> solution = workedOut(question);
        ASSERT_TRUE(solution) << "cannot work out " << question.toStdString();
        // A comparison gets its sign in place of the circle, "3 ○ 7" becoming "3 < 7"; everything
        // else gets the solution appended, "3 + 4 =" becoming "3 + 4 = 7". The question is copied
        // first because replace changes the string it is called on.
        const QString expectedKey = question.contains(QChar(0x25CB))
                                        ? QString(question).replace(QChar(0x25CB), *solution)
                                        : question + QLatin1Char(' ') + *solution;
        EXPECT_EQ(onKey.captured(2), expectedKey);
        // The solution is checked along with the printed numbers, so 9 + 9 would fail in plus-10
        // although both terms are in range. A "<" or ">" adds no number.
        for (const int number : numbers(question + QLatin1Char(' ') + *solution)) {
            EXPECT_GE(number, row.Smallest) << question.toStdString();
            EXPECT_LE(number, row.Largest) << question.toStdString();
            EXPECT_EQ(number % row.Step, 0) << question.toStdString();
        }
    }
    // A kind with fewer than 20 possible exercises must repeat some, but only after using all of
    // them: the 20 lines of plus-6 have to contain exactly its 10 different ones.
    EXPECT_EQ(different.size(), row.Distinct ? row.Distinct : 20) << "exercises twice on one sheet";
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindSheetTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<KindRow> &info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "plus-6" becomes "plus_6".
                             return QString::fromLatin1(info.param.Kind).replace(u'-', u'_').toStdString();
                         });

// Home is new for each test, but runs within one test share it, and with it the PDF path.
class CommandLineTest : public testing::Test
{
protected:
    QTemporaryDir Home;
    QString Pdf() const { return Home.filePath(QStringLiteral("blatt.pdf")); }
};

// A kind added to the menus must be listed, and must get a row above before it ships.
TEST_F(CommandLineTest, ListsEveryKindOfTheMenusOnceWithItsMenuText)
{
    const Outcome run = pimo({QStringLiteral("--list-kinds")}, Home);
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QStringList lines = run.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Compared with the program's own table of kinds, so a kind that is left out shows up, and so
    // does a surplus line.
    ASSERT_EQ(lines.size(), qsizetype(ExerciseKinds::All().size()));
    QSet<QString> names;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        // Lower-case words and digits joined by single hyphens. The names of the sheet tests
        // depend on this too, as only hyphens are replaced there.
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$")).match(fields[0]).hasMatch());
        EXPECT_FALSE(fields[1].isEmpty());
        names.insert(fields[0]);
    }
    // A name listed twice would make the set smaller than the list.
    EXPECT_EQ(names.size(), lines.size());
    EXPECT_TRUE(lines.contains(QStringLiteral("plus-10\tAufgaben < 10")));
    EXPECT_TRUE(lines.contains(QStringLiteral("compare-two-sums\tZwei Summen")));
    // Works in one direction only: a row whose kind the program doesn't know is not noticed here
    // but in KindSheetTest, where its run must exit with 0.
    for (const KindRow &row : kRows)
        names.remove(QString::fromLatin1(row.Kind));
    EXPECT_TRUE(names.isEmpty()) << "kinds without a row in kRows: "
                                 << QStringList(names.begin(), names.end()).join(u' ').toStdString();
}

TEST_F(CommandLineTest, RefusesBadRequestsWithExitTwoNamingWhatWouldDo)
{
    // Several rows sit one step past an edge: limit 5 where 6 to 99 is allowed, limit 100 above
    // 99, and counts 0 and 101 around 1 to 100.
    const struct
    {
        const char *Name;
        QStringList Arguments;
        const char *Named; // part of the message
        // Rows that leave this out get a valid --output, so that only the fault they are about can
        // be the reason for refusal. The rows with false are about --output itself.
        bool WithOutput = true;
    } rows[] = {
        {"unknown_kind", {"--worksheet", "plus-11"}, "plus-10, plus-limit"},
        {"limit_of_a_fixed_kind", {"--worksheet", "plus-10", "--limit", "12"}, "plus-limit"},
        {"limit_below_the_smallest", {"--worksheet", "long-minus-limit", "--limit", "5"}, "6 bis 99"},
        {"limit_above_99", {"--worksheet", "plus-limit", "--limit", "100"}, "3 bis 99"},
        {"limit_not_a_number", {"--worksheet", "plus-limit", "--limit", "zehn"}, "3 bis 99"},
        {"no_exercises", {"--worksheet", "plus-10", "--count", "0"}, "zwischen 1 und 100"},
        {"too_many_exercises", {"--worksheet", "plus-10", "--count", "101"}, "zwischen 1 und 100"},
        {"count_not_a_number", {"--worksheet", "plus-10", "--count", "viele"}, "zwischen 1 und 100"},
        {"seed_not_a_number", {"--worksheet", "plus-10", "--seed", "-1"}, "--seed"},
        {"no_output", {"--worksheet", "plus-10"}, "--output", false},
        {"value_missing", {"--worksheet", "plus-10", "--output"}, "--output braucht einen Wert", false},
        {"unknown_option", {"--worksheet", "plus-10", "--farbe", "rot"}, "--farbe"},
        {"worksheet_options_without_a_kind", {"--count", "5"}, "--worksheet ART fehlt"},
    };
    for (const auto &row : rows) {
        QStringList arguments = row.Arguments;
        if (row.WithOutput)
            arguments << QStringLiteral("--output") << Pdf();
        const Outcome run = pimo(arguments, Home);
        EXPECT_EQ(run.ExitCode, 2) << row.Name;
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(row.Named)))
            << row.Name << ": " << run.Err.toStdString();
        // All rows share one path, so a refused request must leave no file behind, or the later
        // rows would fail as well.
        EXPECT_FALSE(QFile::exists(Pdf())) << row.Name;
    }
}

TEST_F(CommandLineTest, TheSameSeedGivesTheSameSheetAndNoKeyLeavesTheKeyOut)
{
    // Each call overwrites the same PDF, so the text is read and returned before the next run
    // starts.
    const auto sheet = [this](const char *seed, bool key) {
        QStringList arguments{QStringLiteral("--worksheet"), QStringLiteral("minus-tens"),
                              QStringLiteral("--count"),     QStringLiteral("12"),
                              QStringLiteral("--seed"),      QString::fromLatin1(seed),
                              QStringLiteral("--output"),    Pdf()};
        if (!key)
            arguments << QStringLiteral("--no-key");
        // EXPECT and not ASSERT, because ASSERT returns without a value, which a lambda returning
        // pages doesn't allow.
        EXPECT_EQ(pimo(arguments, Home).ExitCode, 0);
        return PdfPages(Pdf());
    };
    const QStringList first = sheet("1", true);
    // One page of exercises and one of solutions; 12 exercises fit on a single page.
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(sheet("1", true), first);
    // Only the exercises are compared, so a difference elsewhere on the page can't make this pass.
    EXPECT_NE(PdfExercises(sheet("2", true)), PdfExercises(first));
    QStringList withoutKey = sheet("1", false);
    ASSERT_EQ(withoutKey.size(), 1);
    // The total in the page line is the one difference allowed between the sheets with and without
    // key, so it is evened out before comparing.
    EXPECT_EQ(withoutKey.first().replace(QStringLiteral("Seite 1 von 1"), QStringLiteral("Seite 1 von 2")),
              first.front());
}

// Without --limit a kind that asks for its limit takes what its limit query offers.
TEST_F(CommandLineTest, WithoutALimitTheKindsPresetIsTaken)
{
    // Presets of 21 and 2 are visible only through the title, which is the first line of the first
    // page.
    const struct
    {
        const char *Kind;
        const char *Title;
    } rows[] = {
        {"plus-limit", "Plusaufgaben bis 21"},
        {"times-row", "Einmaleins mit 2"},
    };
    for (const auto &row : rows) {
        const Outcome run = pimo(
            {QStringLiteral("--worksheet"), QString::fromLatin1(row.Kind), QStringLiteral("--output"), Pdf()},
            Home);
        ASSERT_EQ(run.ExitCode, 0) << row.Kind << ": " << run.Err.toStdString();
        const QStringList pages = PdfPages(Pdf());
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_EQ(pages.front().section(u'\n', 0, 0), QString::fromUtf8(row.Title));
    }
}

// A file where the folder should be stands for any place the sheet cannot go.
TEST_F(CommandLineTest, AnOutputThatCannotBeWrittenExitsOneWithAMessage)
{
    QFile blocker(Home.filePath(QStringLiteral("ordner")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Outcome run = pimo({QStringLiteral("--worksheet"), QStringLiteral("plus-10"),
                              QStringLiteral("--output"), Home.filePath(QStringLiteral("ordner/blatt.pdf"))},
                             Home);
    // The request itself is well formed, so this is 1 and not the 2 of a refused command line.
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("nicht unter"))) << run.Err.toStdString();
}

// The sheet of what one child missed, by the name its rows carry; a child with none is a message.
TEST_F(CommandLineTest, MissedSheetOfAChildByName)
{
    {
        // The inner block closes the store before pimo starts, since a separate process then opens
        // the records in the same folder.
        RecordStore store(QDir(Home.path()).filePath(QStringLiteral("pimo.sqlite")));
        using recordfixture::Posed;
        // Anna's answer 13 was wrong and the solution had to be shown, which makes 7 + 8 an
        // exercise she missed.
        ASSERT_TRUE(store.Save(recordfixture::series(
            QStringLiteral("a"), QStringLiteral("Anna"), QStringLiteral("plus-10"), recordfixture::at(1),
            {Posed{"7 + 8 = ", 15, ExerciseOutcome::SolutionShown, {"13"}}})));
    }
    const Outcome written =
        pimo({QStringLiteral("--worksheet"), QStringLiteral("missed"), QStringLiteral("--child"),
              QStringLiteral("Anna"), QStringLiteral("--count"), QStringLiteral("5"),
              QStringLiteral("--output"), Pdf()},
             Home);
    ASSERT_EQ(written.ExitCode, 0) << written.Err.toStdString();
    const QStringList pages = PdfPages(Pdf());
    ASSERT_EQ(pages.size(), 2);
    // The line break ends the heading right after the name, so nothing may follow it.
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Übungsblatt für Anna\n"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1. 7 + 8 =")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("15")));

    const Outcome nobody =
        pimo({QStringLiteral("--worksheet"), QStringLiteral("missed"), QStringLiteral("--child"),
              QStringLiteral("Ben"), QStringLiteral("--output"), Pdf()},
             Home);
    // A child without records gives 1, since the request is complete but there is nothing to
    // print; leaving out --child gives 2.
    EXPECT_EQ(nobody.ExitCode, 1);
    EXPECT_TRUE(nobody.Err.contains(QStringLiteral("„Ben“"))) << nobody.Err.toStdString();
    const Outcome noChild = pimo(
        {QStringLiteral("--worksheet"), QStringLiteral("missed"), QStringLiteral("--output"), Pdf()}, Home);
    EXPECT_EQ(noChild.ExitCode, 2);
    EXPECT_TRUE(noChild.Err.contains(QStringLiteral("--child"))) << noChild.Err.toStdString();
}

} // namespace
