// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/UploadAge.h"

#include <gtest/gtest.h>

namespace {

// Compares the upload age's German words and its silence flag with a table of cases. Each row
// brings its own current time, so the result never depends on the clock of the computer that runs
// the tests. The one test body reads a row and checks both functions with the same pair of times.
struct AgeCase
{
    const char *Name;
    QDateTime Last;
    QDateTime Now;
    const char *Words;
    bool Silent;
};

// Local times, as the school's day is local; Monday 4 January 2027 and the days around it.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2027, 1, day), QTime(hour, minute));
}

class UploadAgeTest : public ::testing::TestWithParam<AgeCase>
{
};

TEST_P(UploadAgeTest, WordsAndSilence)
{
    const AgeCase &c = GetParam();
    EXPECT_EQ(UploadAge::Words(c.Last, c.Now), QString::fromUtf8(c.Words));
    EXPECT_EQ(UploadAge::Silent(c.Last, c.Now), c.Silent);
}

// Silence does not follow from the hours alone: Friday 12:00 to Monday 9:00 is 69 hours and not
// silent, Monday 8:00 to Tuesday 9:00 is 25 hours and is.
INSTANTIATE_TEST_SUITE_P(
    Ages, UploadAgeTest,
    ::testing::Values(AgeCase{"JustNow", at(4, 10), at(4, 10).addSecs(20), "gerade eben", false},
                      AgeCase{"OneMinute", at(4, 10), at(4, 10, 1), "vor einer Minute", false},
                      AgeCase{"Minutes", at(4, 10), at(4, 10, 3), "vor 3 Minuten", false},
                      AgeCase{"Hours", at(4, 8), at(4, 13), "vor 5 Stunden", false},
                      AgeCase{"FridayToMondayMorning", at(1, 12), at(4, 9), "vor 2 Tagen", false},
                      AgeCase{"SchoolDayAndABit", at(4, 8), at(5, 9), "seit einem Tag nichts", true},
                      AgeCase{"FourDays", at(4, 8), at(8, 8), "seit 4 Tagen nichts", true},
                      AgeCase{"Never", QDateTime(), at(4, 8), "noch nie", true}),
    [](const ::testing::TestParamInfo<AgeCase> &info) { return info.param.Name; });

} // namespace
