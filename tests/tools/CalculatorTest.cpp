// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/wcalc/Calculator.h"

#include <gtest/gtest.h>

namespace {

// Types key sequences into a Calculator and compares what its display and expression line show
// afterwards. Each row is one case: typed feeds its keys to a new calculator, and the
// parameterized test checks the outcome. The name of a row becomes part of the test's name, so it
// must be unique and made of letters, digits and underscores.
struct Row
{
    const char *Name;
    const char16_t *Keys; // as typed; "<" stands for Backspace
    const char16_t *Display;
    const char16_t *Expression = nullptr; // not checked when null
};

// Found by argument-dependent lookup, so it has to stay in the namespace of Row; without it
// GoogleTest would print the bytes of the struct.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.Name;
}

Calculator typed(const QString &keys)
{
    Calculator calculator;
    for (const QChar c : keys) {
        // Checked before KeyFor because this character is the table's own notation for Backspace.
        if (c == u'<') {
            calculator.Press(Calculator::Key::Back);
            continue;
        }
        const std::optional<Calculator::Key> key = Calculator::KeyFor(c);
        // A character without a key fails the test but is skipped, so the remaining keys are still
        // typed.
        EXPECT_TRUE(key.has_value()) << "no key for " << QString(c).toStdString();
        if (key)
            calculator.Press(*key);
    }
    return calculator;
}

class CalculatorKeys : public ::testing::TestWithParam<Row>
{
};

} // namespace

TEST_P(CalculatorKeys, ShowWhatAPocketCalculatorShows)
{
    const Row &row = GetParam();
    const Calculator calculator = typed(QString::fromUtf16(row.Keys));
    EXPECT_EQ(calculator.Display().toStdString(), QString::fromUtf16(row.Display).toStdString());
    // Null skips the check, but an empty string does not: it demands that the expression line be
    // empty.
    if (row.Expression) {
        EXPECT_EQ(calculator.Expression().toStdString(), QString::fromUtf16(row.Expression).toStdString());
    }
}

// Operations run in the order typed, without precedence: "2+3*4=" makes 5 first, then 5 × 4 = 20,
// and the line shows only that last step. The display holds ten digits, and a zero before the
// comma counts: 1/3 shows nine threes, and 9999999999 + 1 would need eleven digits and gives
// "Fehler". After an error, operations are ignored until a digit starts over, so "7/0=+3=" ends at
// 3. Of two operations in a row the later one counts: "2+-3=" is 2 − 3.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculatorKeys,
    ::testing::Values(
        Row{"starts_at_zero", u"", u"0", u""}, Row{"sum", u"12+7=", u"19", u"12 + 7 ="},
        Row{"difference_below_zero", u"5-8=", u"\u22123", u"5 \u2212 8 ="},
        Row{"product", u"6*7=", u"42", u"6 \u00d7 7 ="}, Row{"quotient", u"84/2=", u"42", u"84 \u00f7 2 ="},
        Row{"signs_as_printed", u"6\u00d77=", u"42"}, Row{"x_multiplies", u"6x7=", u"42"},
        Row{"colon_divides", u"9:3=", u"3"}, Row{"real_minus_sign", u"10\u22124=", u"6"},
        Row{"left_to_right", u"2+3*4=", u"20", u"5 \u00d7 4 ="},
        Row{"chain_shows_the_step", u"2+3+", u"5", u"5 +"}, Row{"decimal_comma", u"3,5*2=", u"7"},
        Row{"point_types_a_comma", u"1.5+1=", u"2,5"}, Row{"comma_first_means_zero", u",5+1=", u"1,5"},
        Row{"comma_shows_while_typing", u"0,", u"0,"}, Row{"second_comma_ignored", u"1,,5", u"1,5"},
        Row{"no_binary_noise", u"0,1+0,2=", u"0,3"}, Row{"small_decimals", u"0,2*0,2=", u"0,04"},
        Row{"third_has_ten_digits", u"1/3=", u"0,333333333"}, Row{"rounded_not_cut", u"2/3=", u"0,666666667"},
        Row{"leading_zeros_dropped", u"007", u"7"}, Row{"ten_digits_at_most", u"12345678901", u"1234567890"},
        Row{"largest_number", u"9999999999+0=", u"9999999999"},
        Row{"too_big_is_an_error", u"9999999999+1=", u"Fehler", u""},
        Row{"product_too_big", u"99999*99999*99999=", u"Fehler"},
        Row{"divide_by_zero", u"7/0=", u"Fehler", u""}, Row{"error_ignores_operations", u"7/0=+3=", u"3"},
        Row{"digit_after_error_starts_over", u"7/0=4", u"4", u""},
        Row{"clear_after_error", u"7/0=c", u"0", u""},
        Row{"operation_replaced", u"2+-3=", u"\u22121", u"2 \u2212 3 ="},
        Row{"equals_without_second_number", u"5+=", u"5", u"5 ="},
        Row{"equals_alone", u"12=", u"12", u"12 ="},
        Row{"continue_from_result", u"3+4=+2=", u"9", u"7 + 2 ="},
        Row{"digit_after_result_starts_over", u"3+4=5", u"5", u""},
        Row{"backspace_removes_a_digit", u"98<", u"9"}, Row{"backspace_to_zero", u"9<", u"0"},
        Row{"backspace_over_comma", u"0,5<<", u"0"}, Row{"backspace_keeps_a_result", u"3+4=<", u"7"},
        Row{"clear_forgets_the_operation", u"3+c2=", u"2"}),
    [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.Name); });

TEST(Calculator, OtherCharactersAreNoKeys)
{
    // Letters are not refused as such: the table above uses x to multiply and c to clear.
    for (const char16_t c : {u'a', u' ', u'%', u'#'})
        EXPECT_FALSE(Calculator::KeyFor(QChar(c)).has_value()) << char(c);
}
