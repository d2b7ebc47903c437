// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/AdaptivePlan.h"
#include "records/RecordFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

using O = ExerciseOutcome;

namespace {

// One series run through AdaptivePlan. Expected has one character per place, so due texts are
// single letters and a series stays below ten places.
struct Plan
{
    const char *Name;
    int Count;
    QStringList Due;      // from earlier series
    QList<O> Outcomes;    // of the exercises at places 1, 2, ...; a place without one is answered right
    const char *Expected; // per place: the repeated text, or "." for a drawn exercise
};

// A series of 6 has room for two repeats. With a and b due and place 1 missed, a takes place 2,
// the missed exercise takes place 3, and b is left out.
const Plan plans[] = {
    {"nothing due, all right", 6, {}, {}, "......"},
    {"due at every third place", 9, {"a", "b", "c"}, {}, ".a..b..c."},
    {"at most a third", 6, {"a", "b", "c"}, {}, ".a..b."},
    {"too short for a repeat", 2, {"a"}, {}, ".."},
    {"missed comes back two places later", 6, {}, {O::AfterRetry}, "..1..."},
    {"solved comes back too", 6, {}, {O::FirstTry, O::SolutionShown}, "...2.."},
    {"missed repeat does not come back again",
     9,
     {},
     {O::AfterRetry, O::FirstTry, O::AfterRetry},
     "..1......"},
    {"missed before due, within the third", 6, {"a", "b"}, {O::AfterRetry}, ".a1..."},
    {"missed at the end has no place left", 3, {}, {O::FirstTry, O::FirstTry, O::AfterRetry}, "..."},
};

// gtest finds this through Plan's namespace; without it a failing row would be printed as raw
// bytes.
void PrintTo(const Plan &row, std::ostream *out)
{
    *out << row.Name;
}

class AdaptivePlanTest : public ::testing::TestWithParam<Plan>
{
};

TEST_P(AdaptivePlanTest, RepeatsStandWhereExpected)
{
    const Plan &plan = GetParam();
    QList<LeitnerCard> due;
    for (const QString &text : plan.Due)
        due.append({text, QStringLiteral("0"), 1, QStringLiteral("before"), {}, {}});
    AdaptivePlan adaptive(plan.Count, due);
    QString posed;
    // Places count from 1 and go in order: a miss reported by Ended at place 1 must be known
    // before Next is asked about place 3.
    for (int seq = 1; seq <= plan.Count; ++seq) {
        const std::optional<LeitnerCard> repeat = adaptive.Next(seq);
        // A drawn exercise is named after its place, so that its repeat shows where it was missed.
        const QString text = repeat ? repeat->Text : QString::number(seq);
        posed += repeat ? text : QStringLiteral(".");
        const O outcome = seq <= plan.Outcomes.size() ? plan.Outcomes[seq - 1] : O::FirstTry;
        // Repeats are reported too, under the text they repeat, so a second miss of the same text
        // can be told from a first.
        adaptive.Ended(seq, {text, QStringLiteral("0"), 1, {}, {}, {}}, outcome);
    }
    EXPECT_EQ(posed, QString::fromLatin1(plan.Expected));
}

INSTANTIATE_TEST_SUITE_P(Plans, AdaptivePlanTest, ::testing::ValuesIn(plans),
                         [](const ::testing::TestParamInfo<Plan> &info) {
                             // gtest accepts only letters, digits and underscores here, and the
                             // row names have spaces and commas.
                             return recordfixture::testName(info.param.Name);
                         });

} // namespace
