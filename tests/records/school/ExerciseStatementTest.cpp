// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ExerciseStatement.h"

#include <gtest/gtest.h>

namespace {

// Feeds recorded exercise texts through ExerciseStatement::Of and ExerciseStatement::Posed and
// compares both results with the texts in a table. Of fills in the comparison sign, Posed leaves
// the question mark, and both tidy the end and the slash. A row is one test, and its Name becomes
// part of the test's name, so it has to be unique and made of letters and digits.
struct StatementCase
{
    const char *Name;
    const char *Recorded;
    const char *Statement;
    const char *Posed;
};

class ExerciseStatementTest : public ::testing::TestWithParam<StatementCase>
{
};

TEST_P(ExerciseStatementTest, ReadsAsATeacherWritesIt)
{
    const StatementCase &c = GetParam();
    // For "93+17 ? 70-22" the sides are worked out first, 110 against 48, so the sign becomes ">".
    // A trailing "= " is dropped and " / " turns into a comma.
    EXPECT_EQ(ExerciseStatement::Of(QString::fromUtf8(c.Recorded)), QString::fromUtf8(c.Statement));
    EXPECT_EQ(ExerciseStatement::Posed(QString::fromUtf8(c.Recorded)), QString::fromUtf8(c.Posed));
}

INSTANTIATE_TEST_SUITE_P(
    Shown, ExerciseStatementTest,
    ::testing::Values(
        StatementCase{"Sum", "1 + 7 = ", "1 + 7", "1 + 7"},
        StatementCase{"Times", "5 X 7 = ", "5 X 7", "5 X 7"},
        StatementCase{"Long", "7-1-2 = ", "7-1-2", "7-1-2"},
        StatementCase{"SmallerLeft", "3 ? 8", "3 < 8", "3 ? 8"},
        StatementCase{"GreaterLeft", "40 ? 10", "40 > 10", "40 ? 10"},
        StatementCase{"SumAgainstDifference", "93+17 ? 70-22", "93+17 > 70-22", "93+17 ? 70-22"},
        StatementCase{"TwoSums", "50+17 ? 30+53", "50+17 < 30+53", "50+17 ? 30+53"},
        StatementCase{"TwoUnknowns", "sei a=50 und b=17 / dann a + b = ", "sei a=50 und b=17, dann a + b",
                      "sei a=50 und b=17, dann a + b"},
        StatementCase{"EquationWithLeadingBlank", "sei a + 17 = 67 / dann a = ", "sei a + 17 = 67, dann a",
                      "sei a + 17 = 67, dann a"},
        // A text no version of ours wrote stays as it is rather than getting a wrong sign.
        StatementCase{"UnknownComparison", "x ? 3", "x ? 3", "x ? 3"},
        StatementCase{"EqualSides", "2+2 ? 4", "2+2 ? 4", "2+2 ? 4"}),
    [](const ::testing::TestParamInfo<StatementCase> &info) { return info.param.Name; });

} // namespace
