/*
 * Fixes the number texts. formatGeneral writes at most fifteen significant digits with a decimal
 * comma and switches to E notation at both ends of the range, and formatFixed writes a set number
 * of decimals. parseReal reads only the comma form, while parseRealWithPoint reads only the point
 * form. parseInteger reads decimal text as well as hexadecimal after $ or 0x. roundHalfEven and
 * roundToTenth send exact halves to the even neighbour.
 */
#include "common/number_text.h"
#include "common/rounding.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(FormatGeneral, UsesCommaAndFifteenSignificantDigits) {
    // 0.1 + 0.2 shows that the binary noise past fifteen digits is cut away. 1e14 is still written
    // out in full while 1e15 turns to 1E15, and 0.00001 stays plain while 0.000001 becomes 1E-6.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {0.2, "0,2"},
        {5.0, "5"},
        {-999.9, "-999,9"},
        {0.174, "0,174"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {123456.789, "123456,789"},
        {0.1 + 0.2, "0,3"},
        {100000000000000.0, "100000000000000"},
        {1e15, "1E15"},
        {0.00001, "0,00001"},
        {0.000001, "1E-6"},
        {-0.0000015, "-1,5E-6"},
        {12.3, "12,3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatGeneral(c.value), c.text) << c.value;
    }
}

TEST(FormatFixed, WritesDecimalsWithComma) {
    EXPECT_EQ(formatFixed(5.0, 2), "5,00");
    EXPECT_EQ(formatFixed(1.5, 2), "1,50");
    EXPECT_EQ(formatFixed(-40.0, 2), "-40,00");
    EXPECT_EQ(formatFixed(12.34, 1), "12,3");
    // -0.01 rounds to zero at one decimal and is written without a minus sign.
    EXPECT_EQ(formatFixed(-0.01, 1), "0,0");
}

TEST(FormatThreeDigits, PadsToThreeDigits) {
    EXPECT_EQ(formatThreeDigits(7), "007");
    EXPECT_EQ(formatThreeDigits(42), "042");
    // The width is a minimum only; four digits are not cut.
    EXPECT_EQ(formatThreeDigits(1234), "1234");
    EXPECT_EQ(formatThreeDigits(0), "000");
}

TEST(ParseReal, AcceptsOnlyNumbersWithDecimalComma) {
    EXPECT_EQ(parseReal("0,174"), 0.174);
    EXPECT_EQ(parseReal(" -40,5 "), -40.5);
    EXPECT_EQ(parseReal("5"), 5.0);
    // A leading comma, an exponent and a plus sign are allowed. The bad list refuses a point, a
    // second comma, a lone sign or comma, an exponent without digits and trailing text.
    EXPECT_EQ(parseReal(",5"), 0.5);
    EXPECT_EQ(parseReal("1,5E3"), 1500.0);
    EXPECT_EQ(parseReal("+3"), 3.0);
    for (const char* bad : {"", " ", "1.5", "abc", "1,5,0", "1,5x", "-", ",", "1E", "#NV"}) {
        EXPECT_FALSE(parseReal(bad).has_value()) << bad;
    }
    EXPECT_EQ(parseRealWithPoint("1.5"), 1.5);
    EXPECT_FALSE(parseRealWithPoint("1,5").has_value());
}

TEST(ParseInteger, ReadsDecimalAndHexadecimal) {
    EXPECT_EQ(parseInteger("7"), 7);
    EXPECT_EQ(parseInteger("007"), 7);
    EXPECT_EQ(parseInteger("-11"), -11);
    EXPECT_EQ(parseInteger("$0A"), 10);
    EXPECT_EQ(parseInteger("$12C"), 300);
    EXPECT_EQ(parseInteger("0x1f"), 31);
    EXPECT_EQ(parseInteger("0XFF"), 255);
    // Eight hex digits give their 32-bit pattern as a signed number, so FFFFFFFF is -1. The
    // eleven-digit decimal below is refused instead.
    EXPECT_EQ(parseInteger("$FFFFFFFF"), -1);
    for (const char* bad : {"", "1,5", "12a", "$", "0x", "abc", "99999999999"}) {
        EXPECT_FALSE(parseInteger(bad).has_value()) << bad;
    }
}

TEST(Rounding, HalvesGoToTheEvenNumber) {
    EXPECT_EQ(roundHalfEven(22.5), 22.0);
    EXPECT_EQ(roundHalfEven(23.5), 24.0);
    // 205.714 is no half, so it rounds as usual, up to 206.
    EXPECT_EQ(roundHalfEven(205.714), 206.0);
    EXPECT_EQ(roundHalfEven(-2.5), -2.0);
    // The half rule also holds at the hundredth: 2.25 goes to 2.2, not 2.3.
    EXPECT_DOUBLE_EQ(roundToTenth(2.25), 2.2);
    EXPECT_DOUBLE_EQ(roundToTenth(12.34), 12.3);
}

} // namespace
} // namespace velmo
