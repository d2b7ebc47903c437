// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>

// Hands argument lists to CommandLine and checks the answer it gives without a display. The table
// test compares that answer with what was written to standard output and standard error, then
// looks up one option and its value; the second test covers an option that takes two values. Three
// answers occur: nullopt lets the program start, 0 goes with text on standard output, and 2 with
// text on standard error.
TEST(CommandLine, TellsOptionsValuesAndMistakesApart)
{
    const struct
    {
        const char *Name;
        QStringList Arguments;
        std::optional<int> Answer; // nullopt: the program starts
        QString Option;            // an option of Pimo's that must be seen ...
        QString Value;             // ... with this value
    } table[] = {
        {"no arguments", {}, std::nullopt, {}, {}},
        {"window state of a desktop shortcut",
         {"-iconic", "--minimized", "--maximized"},
         std::nullopt,
         "-iconic",
         {}},
        {"a file name is ignored", {"brief.txt"}, std::nullopt, {}, {}},
        {"help", {"--help"}, 0, "--help", {}},
        {"version", {"--version"}, 0, "--version", {}},
        {"help wins over starting", {"--show-joke", "3", "--help"}, 0, "--show-joke", "3"},
        {"value taken", {"--show-picture", "pokal.bmp"}, std::nullopt, "--show-picture", "pokal.bmp"},
        {"value that is another option", {"--output", "--no-key", "--worksheet", "plus-10"}, 2, {}, {}},
        {"value that is a one-dash option", {"--show-picture", "-iconic"}, 2, {}, {}},
        {"value that is a Qt option", {"--output", "-platform", "offscreen"}, 2, {}, {}},
        {"value with two dashes", {"--export-results", "--ergebnis.csv"}, 2, {}, {}},
        {"empty value", {"--export-results", "-", "--child", ""}, 2, {}, {}},
        {"standard output is a value", {"--show-picture", "-"}, std::nullopt, "--show-picture", "-"},
        {"file name behind a path",
         {"--show-picture", "./--x.bmp"},
         std::nullopt,
         "--show-picture",
         "./--x.bmp"},
        {"option given twice", {"--child", "Anna", "--child", "Ben"}, 2, {}, {}},
        {"option without value given twice", {"--no-key", "--no-key"}, 2, {}, {}},
        {"value missing", {"--show-joke"}, 2, {}, {}},
        {"speech without its text", {"--speak-to", "probe.wav"}, 2, {}, {}},
        {"unknown long option", {"--hilfe"}, 2, {}, {}},
        {"unknown short option", {"-h"}, 2, {}, {}},
        {"option with equals sign", {"--show-joke=3"}, 2, {}, {}},
        {"Qt option with its value",
         {"-platform", "offscreen", "--show-joke", "1"},
         std::nullopt,
         "--show-joke",
         "1"},
        {"Qt option with two dashes", {"--platform", "offscreen"}, std::nullopt, {}, {}},
        {"Qt option alone", {"-reverse"}, std::nullopt, {}, {}},
        {"Qt option's value is not checked", {"-style", "--bogus"}, std::nullopt, {}, {}},
        {"unknown after a good one", {"--version", "--bogus"}, 2, {}, {}},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.Name);
        // The list starts with the program's name, as argv does, so the row's own arguments begin
        // at index 1.
        const CommandLine line(QStringList{QStringLiteral("pimo")} + row.Arguments);
        // GoogleTest allows one capture per stream at a time, so both must be fetched again before
        // the next row starts new ones.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(line.AnswerWithoutDisplay(), row.Answer);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        // A nullopt is unequal to 0 too, so a program that starts must leave standard output
        // empty, just as one that answers 2.
        EXPECT_EQ(out.empty(), row.Answer != 0);
        EXPECT_EQ(err.empty(), row.Answer != 2);
        // Rows answered with 2 name no option and skip this. In "help wins over starting" the
        // answer comes from --help, yet --show-joke and its 3 must still be readable.
        if (!row.Option.isEmpty()) {
            EXPECT_TRUE(line.IsSet(row.Option));
            EXPECT_EQ(line.Value(row.Option), row.Value);
        }
    }
}

// --speak-to takes the file and the text, whatever they look like.
TEST(CommandLine, OptionWithTwoValues)
{
    const CommandLine line({"pimo", "--speak-to", "probe.wav", "-7 + 5 = ?", "--bogus-is-no-value"});
    // The complaint that goes with answer 2 is caught here and thrown away below.
    testing::internal::CaptureStderr();
    EXPECT_EQ(line.AnswerWithoutDisplay(), 2) << "the word after both values is checked as an option";
    testing::internal::GetCapturedStderr();
    const CommandLine good({"pimo", "--speak-to", "probe.wav", "-7 + 5 = ?"});
    // The text begins with a dash and must still come back unchanged as the second value.
    EXPECT_EQ(good.Values(QStringLiteral("--speak-to")), QStringList({"probe.wav", "-7 + 5 = ?"}));
    // For an option with several values, Value gives the first, here the file.
    EXPECT_EQ(good.Value(QStringLiteral("--speak-to")), QStringLiteral("probe.wav"));
}
