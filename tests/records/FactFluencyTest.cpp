// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactFluency.h"
#include "records/RecordFixture.h"
#include "support/TestDirectories.h"

#include <gtest/gtest.h>

using State = FactFluency::State;

namespace {

// Checks how the answers to one fact become a state, and how the state is put into words. Each row
// of kStates is a list of answers that FollowsTheLastTwoPostings posts to a FactHistory and hands
// to StateOf with a bound in seconds. The other cases cover a posting that arrives out of order,
// the bound read from the profile, and the German description.
struct Answer
{
    bool FirstTry;
    double Seconds;
};

struct StateCase
{
    const char *Name;
    QList<Answer> Answers; // oldest first
    // Seconds within which a right answer counts as quick; the bound itself still does.
    double SureSeconds;
    State Expected;
};

class FactStateRule : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(FactStateRule, FollowsTheLastTwoPostings)
{
    FactHistory history;
    int minute = 0;
    // Every answer gets a later minute than the one before, so the order of the list is the order
    // in time.
    for (const Answer &answer : GetParam().Answers)
        history.Post({recordfixture::at(0, ++minute), answer.FirstTry, answer.Seconds});
    EXPECT_EQ(FactFluency::StateOf(history, GetParam().SureSeconds), GetParam().Expected);
}

// None posted is New. A wrong answer among the last two makes Practising, two right ones within
// the bound make Sure, and other right answers make Right. With a bound of 3, right answers after
// 7 and 1 seconds give Right, since both have to be quick.
const StateCase kStates[] = {
    {"never posed", {}, 3, State::New},
    {"once right and quick", {{true, 1.5}}, 3, State::Right},
    {"once wrong", {{false, 1.5}}, 3, State::Practising},
    {"twice right and quick", {{true, 2.5}, {true, 1.8}}, 3, State::Sure},
    {"quick right at the bound itself", {{true, 3}, {true, 3}}, 3, State::Sure},
    {"last one slow", {{true, 1}, {true, 3.1}}, 3, State::Right},
    {"the one before slow", {{true, 7}, {true, 1}}, 3, State::Right},
    {"last one wrong after two sure", {{true, 1}, {true, 1}, {false, 1}}, 3, State::Practising},
    {"right after a wrong one", {{false, 1}, {true, 1}}, 3, State::Practising},
    {"slow but wrong the time before", {{false, 1}, {true, 9}}, 3, State::Practising},
    {"an old mistake no longer counts", {{false, 1}, {true, 2}, {true, 2}}, 3, State::Sure},
    {"a longer bound from the setting", {{true, 4}, {true, 4.5}}, 5, State::Sure},
    {"the same answers with the default", {{true, 4}, {true, 4.5}}, 3, State::Right},
};

// GoogleTest wants unique names of letters, digits and underscores, hence testName for the
// readable ones.
INSTANTIATE_TEST_SUITE_P(Table, FactStateRule, ::testing::ValuesIn(kStates),
                         [](const auto &info) { return recordfixture::testName(info.param.Name); });

TEST(FactHistory, APostingThatArrivesLateCountsButIsNotTheLast)
{
    FactHistory history;
    history.Post({recordfixture::at(2), true, 1});
    history.Post({recordfixture::at(3), true, 1});
    history.Post({recordfixture::at(1), false, 1}); // uploaded from a computer that was away
    EXPECT_EQ(history.Posed, 3);
    EXPECT_EQ(history.FirstTry, 2);
    // Last and Previous go by the time of the posting, not by its arrival. The late mistake raises
    // the count to 3 but leaves the two latest right answers to decide, so the state stays Sure.
    EXPECT_EQ(history.Last->At, recordfixture::at(3));
    EXPECT_EQ(history.Previous->At, recordfixture::at(2));
    EXPECT_EQ(FactFluency::StateOf(history, 3), State::Sure);
}

TEST(FactFluency, SureSecondsComeFromTheSettingWithinSaneBounds)
{
    const TestDirectories dirs;
    // 5 is taken as it stands, 0 and -4 are raised to 1, and 900 is lowered to 60.
    const struct
    {
        QByteArray File;
        double Seconds;
    } cases[] = {
        {"", 3},
        {"[Extras]\r\nSicher=5\r\n", 5},
        {"[Extras]\r\nSicher=0\r\n", 1},
        {"[Extras]\r\nSicher=-4\r\n", 1},
        {"[Extras]\r\nSicher=900\r\n", 60},
    };
    for (const auto &c : cases) {
        dirs.WriteProfile(c.File);
        EXPECT_EQ(FactFluency::SureSeconds(dirs.Profile()), c.Seconds) << c.File.constData();
    }
}

TEST(FactFluency, DescriptionNamesStateCountAndLastTimeInGerman)
{
    FactHistory history;
    for (int i = 0; i < 4; ++i)
        history.Post({recordfixture::at(0, i), true, 2});
    // The fifth posting is the latest, so its 1.83 seconds are the ones described, rounded to 1,8.
    history.Post({recordfixture::at(1), true, 1.83});
    EXPECT_EQ(FactFluency::Describe({Fact::Operation::Plus, 3, 4}, history, 3),
              QStringLiteral("3 + 4: sicher, 5-mal geübt, zuletzt 1,8 Sekunden"));
    // A division is held as quotient and divisor: 4 and 3 read "12 : 3", with 4 · 3 as the
    // dividend. Without postings there is no count or time to name.
    EXPECT_EQ(FactFluency::Describe({Fact::Operation::Divide, 4, 3}, {}, 3), QStringLiteral("12 : 3: neu"));
}

} // namespace
