// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LeitnerScheme.h"
#include "records/RecordFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

using O = ExerciseOutcome;

namespace {

// Replays short answer histories through a LeitnerScheme and checks where the card ends up and
// whether it is due for a coming series. Each History row holds the answers and the expected
// result; the parameterised test passes the answers to Record one after the other, with rising
// times, then reads Cards and Due. A separate test starts from ready-made cards and checks the
// order and the limit of Due, with and without a preference.
struct Answer
{
    int Series; // which series of the child's history
    O Outcome;
};

struct History
{
    const char *Name;
    QList<Answer> Answers; // of the one exercise "7 + 8 = ", in order
    // 3 is a learned card: it stays in Cards() but Due() leaves it out, so the rows with 3 expect
    // ComesBack to be false.
    int Box;               // 0: no card
    bool ComesBack;        // in the next series
};

const History histories[] = {
    {"right at once is never a card", {{1, O::FirstTry}}, 0, false},
    {"wrong then right after Nochmal", {{1, O::AfterRetry}}, 1, true},
    {"solved by Loesen", {{1, O::SolutionShown}}, 1, true},
    {"repeat in the same series does not count", {{1, O::AfterRetry}, {1, O::FirstTry}}, 1, true},
    {"right once in a later series", {{1, O::AfterRetry}, {2, O::FirstTry}}, 2, true},
    {"twice right in one later series counts once",
     {{1, O::SolutionShown}, {2, O::FirstTry}, {2, O::FirstTry}},
     2,
     true},
    {"right in two later series is learned",
     {{1, O::AfterRetry}, {2, O::FirstTry}, {3, O::FirstTry}},
     3,
     false},
    {"missed again goes back to box 1",
     {{1, O::AfterRetry}, {2, O::FirstTry}, {3, O::SolutionShown}},
     1,
     true},
    {"learned stays learned when right",
     {{1, O::AfterRetry}, {2, O::FirstTry}, {3, O::FirstTry}, {4, O::FirstTry}},
     3,
     false},
    {"learned and missed comes back",
     {{1, O::AfterRetry}, {2, O::FirstTry}, {3, O::FirstTry}, {4, O::AfterRetry}},
     1,
     true},
    {"a cancelled series changes nothing", {{1, O::AfterRetry}, {2, O::Cancelled}}, 1, true},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of History;
// without it a failing row would be printed as raw bytes.
void PrintTo(const History &row, std::ostream *out)
{
    *out << row.Name;
}

class LeitnerHistoryTest : public ::testing::TestWithParam<History>
{
};

TEST_P(LeitnerHistoryTest, BoxAndReturn)
{
    const History &history = GetParam();
    LeitnerScheme scheme;
    const QString text = QStringLiteral("7 + 8 = ");
    QDateTime time(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    for (const Answer &answer : history.Answers) {
        time = time.addSecs(60);
        // The number becomes the series id, which is how the scheme knows a repeat: two right
        // answers with id "2" move the card from box 1 to box 2, not to 3.
        scheme.Record(text, QStringLiteral("15"), answer.Outcome, QString::number(answer.Series), time);
    }
    if (history.Box == 0) {
        EXPECT_TRUE(scheme.Cards().isEmpty());
    } else {
        // Asserted, because the next line reads the first card.
        ASSERT_EQ(scheme.Cards().size(), 1);
        EXPECT_EQ(scheme.Cards()[0].Box, history.Box);
    }
    // A third of nine is three, so the limit cannot hide the single card; only its box decides.
    EXPECT_EQ(!scheme.Due(9).isEmpty(), history.ComesBack);
}

INSTANTIATE_TEST_SUITE_P(Histories, LeitnerHistoryTest, ::testing::ValuesIn(histories),
                         [](const ::testing::TestParamInfo<History> &info) {
                             // Test names may hold only letters, digits and underscores, and two
                             // rows must not end up with the same name.
                             return recordfixture::testName(info.param.Name);
                         });

// Box 1 before box 2, the longest waiting first, and never more than a third of the series.
TEST(LeitnerSchemeTest, DueOrderAndLimit)
{
    const QDateTime day(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    // b and c share box 1, and c is a day older though listed later; d is as old as a, but
    // learned.
    LeitnerScheme scheme({
        {QStringLiteral("a"), QStringLiteral("1"), 2, QStringLiteral("s1"), day, {}},
        {QStringLiteral("b"), QStringLiteral("2"), 1, QStringLiteral("s2"), day.addDays(2), {}},
        {QStringLiteral("c"), QStringLiteral("3"), 1, QStringLiteral("s1"), day.addDays(1), {}},
        {QStringLiteral("d"), QStringLiteral("4"), 3, QStringLiteral("s1"), day, {}},
    });
    auto texts = [](const QList<LeitnerCard> &cards) {
        QStringList list;
        for (const LeitnerCard &card : cards)
            list.append(card.Text);
        return list.join(QLatin1Char(','));
    };
    EXPECT_EQ(texts(scheme.Due(9)), QStringLiteral("c,b,a"));
    EXPECT_EQ(texts(scheme.Due(6)), QStringLiteral("c,b"));
    // Thirds are rounded down: 5 / 3 gives one card, and 2 / 3 below gives none.
    EXPECT_EQ(texts(scheme.Due(5)), QStringLiteral("c"));
    EXPECT_EQ(texts(scheme.Due(2)), QString());
    // Cards preferred (facts the child still practises) come first, in the same order among themselves;
    // a learned card stays learned.
    const auto prefer = [](const LeitnerCard &card) {
        return card.Text == QLatin1String("a") || card.Text == QLatin1String("d");
    };
    // The preference outranks the box, so a from box 2 passes c and b; d is preferred too but
    // stays out.
    EXPECT_EQ(texts(scheme.Due(9, prefer)), QStringLiteral("a,c,b"));
    EXPECT_EQ(texts(scheme.Due(3, prefer)), QStringLiteral("a"));
}

} // namespace
