// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Fact.h"
#include "records/RecordFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Op = Fact::Operation;

// Checks which exercise texts count as basic facts and that a fact can be turned back into what it
// came from. Each row of kTexts goes through Fact::FromText, and a recognised fact also through
// ToExercise, whose text must equal the input. The last case does the same for the stored names of
// the operations.
struct TextCase
{
    const char *Name;
    const char *Text;
    // std::nullopt means that the text must be refused.
    std::optional<Fact> Parsed;
};

class FactFromText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(FactFromText, KnowsWhatIsABasicFact)
{
    const std::optional<Fact> fact = Fact::FromText(QString::fromUtf8(GetParam().Text));
    // Stops here on a mismatch, so that Parsed is not dereferenced below while empty.
    ASSERT_EQ(fact.has_value(), GetParam().Parsed.has_value());
    if (fact) {
        EXPECT_EQ(*fact, *GetParam().Parsed);
        // Posed again, it is the same exercise as the series posed.
        EXPECT_EQ(fact->ToExercise().DisplayText, QString::fromUtf8(GetParam().Text));
    }
}

// The rows sit on both sides of the limits. 20 + 20 is a fact and 21 + 3 is not; 100 : 10 has the
// quotient 10 and passes, while 110 : 10 has 11 and is refused. 12 : 3 is held as 4 and 3, so a
// division with a remainder, such as 13 : 3, has no such form.
const TextCase kTexts[] = {
    {"plus", "3 + 4 = ", Fact{Op::Plus, 3, 4}},
    {"plus the other way round", "4 + 3 = ", Fact{Op::Plus, 4, 3}},
    {"successor", "19 + 1 = ", Fact{Op::Plus, 19, 1}},
    {"plus of twenty", "20 + 20 = ", Fact{Op::Plus, 20, 20}},
    {"minus", "15 - 7 = ", Fact{Op::Minus, 15, 7}},
    {"predecessor to nought", "1 - 1 = ", Fact{Op::Minus, 1, 1}},
    {"times table", "3 \u00B7 4 = ", Fact{Op::Times, 3, 4}},
    {"division kept as quotient and divisor", "12 : 3 = ", Fact{Op::Divide, 4, 3}},
    {"division of a hundred", "100 : 10 = ", Fact{Op::Divide, 10, 10}},
    {"quotient beyond the table", "110 : 10 = ", std::nullopt},
    {"plus above twenty", "21 + 3 = ", std::nullopt},
    {"tens", "30 + 40 = ", std::nullopt},
    {"long plus", "3+2+1 = ", std::nullopt},
    {"unknown", "dann a + 7 = ", std::nullopt},
    {"unknown with its first line", "sei a = 3 / dann a + 7 = ", std::nullopt},
    {"comparison", "7 ? 3", std::nullopt},
    {"times beyond the table", "11 \u00B7 2 = ", std::nullopt},
    {"division with a remainder", "13 : 3 = ", std::nullopt},
    {"division by nought", "0 : 0 = ", std::nullopt},
    {"negative difference", "3 - 5 = ", std::nullopt},
    {"empty", "", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, FactFromText, ::testing::ValuesIn(kTexts),
                         [](const auto &info) { return recordfixture::testName(info.param.Name); });

TEST(Fact, StoredNamesComeBack)
{
    // Names are checked against the way back, not against fixed words; two operations sharing a
    // name would fail here.
    for (const Op op : {Op::Plus, Op::Minus, Op::Times, Op::Divide})
        EXPECT_EQ(Fact::FromStoredName(Fact::StoredName(op)), op);
    // An unknown name gives an empty optional instead of some default operation.
    EXPECT_FALSE(Fact::FromStoredName(u"modulo"));
}

} // namespace
