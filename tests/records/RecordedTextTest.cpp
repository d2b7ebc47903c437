// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordedText.h"

#include <gtest/gtest.h>

namespace {

// Each line kind as the record keeps it, as a parent reads it.
TEST(RecordedTextTest, EachLineKindReadsAsAParentExpects)
{
    // Typed holds the wrong answers in the order they were given. An empty list means the child
    // typed no answer before the solution came, so Missed ends without a colon. A list with one
    // empty string is an answer left blank, which Missed shows as a dash.
    const struct
    {
        const char *Name, *Text, *Solution;
        QStringList Typed;
        const char *Exercise, *Solved, *Missed;
    } rows[] = {
        {"sum", "7 + 5 = ", "12", {"11", "13"}, "7 + 5", "7 + 5 = 12", "7 + 5: 11, 13"},
        {"comparison shows its sign", "12 ? 9", ">", {"<"}, "12 ? 9", "12 > 9", "12 > 9: <"},
        {"sums compared", "12+40 ? 30+25", "<", {">"}, "12+40 ? 30+25", "12+40 < 30+25", "12+40 < 30+25: >"},
        {"unknown with its statement",
         "sei a = 7 / dann a + 5 = ",
         "12",
         {"11"},
         "sei a = 7, dann a + 5",
         "sei a = 7, dann a + 5 = 12",
         "sei a = 7, dann a + 5: 11"},
        {"nothing typed", "3 + 4 = ", "7", {""}, "3 + 4", "3 + 4 = 7", "3 + 4: –"},
        {"solution shown at once", "3 + 4 = ", "7", {}, "3 + 4", "3 + 4 = 7", "3 + 4"},
        {"comparison whose sign the record lacks",
         "30-5 ? 12+40",
         "",
         {},
         "30-5 ? 12+40",
         "30-5 < 12+40",
         "30-5 < 12+40"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Name);
        // The expected texts hold a dash outside ASCII, so the literals are read as UTF-8.
        const QString text = QString::fromUtf8(row.Text);
        const QString solution = QString::fromUtf8(row.Solution);
        EXPECT_EQ(recorded::Exercise(text), QString::fromUtf8(row.Exercise));
        // The sign of a comparison comes from the solution. Where that is empty, it has to be
        // worked out from the two sides: 30-5 is 25 and 12+40 is 52, so "30-5 ? 12+40" becomes
        // "30-5 < 12+40". Exercise gets no solution and keeps the question mark.
        EXPECT_EQ(recorded::Solved(text, solution), QString::fromUtf8(row.Solved));
        EXPECT_EQ(recorded::Missed(text, solution, row.Typed), QString::fromUtf8(row.Missed));
    }
}

} // namespace
