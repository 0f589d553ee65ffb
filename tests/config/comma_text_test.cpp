/*
 * Tests the comma text form used for list values in the INI store. parseCommaText splits a text
 * into items, and formatCommaText writes items back so that they parse to the same list. Parsing
 * splits on commas and also on blanks outside quotes, and it skips control characters. Inside
 * double quotes, commas, blanks and doubled quotes stay in one item. Formatting quotes only the
 * items that would otherwise split or lose characters. wrapInQuotes adds one more outer pair so
 * the text survives the quote drop of the INI read.
 */
#include "config/comma_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmo {
namespace {

using Items = std::vector<std::string>;

// One parse case; name becomes the test name suffix through the lambda at the end of the
// instantiation.
struct ParseCase {
    const char* name;
    std::string text;
    Items expected;
};

class CommaTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommaTextParseTest, Parses) {
    EXPECT_EQ(parseCommaText(GetParam().text), GetParam().expected);
}

// Unquoted decimal commas split a number into two items, so reals must be quoted. A bare trailing
// comma adds an empty item, but a comma followed by a blank adds nothing. An unclosed quote runs
// to the end, and text right after a closing quote starts the next item.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommaTextParseTest,
    ::testing::Values(ParseCase{"empty", "", {}}, ParseCase{"onlyBlanks", "  \t ", {}},
                      ParseCase{"twoDoubleQuotesAreOneEmptyItem", "\"\"", {""}},
                      ParseCase{"plain", "a,b,c", {"a", "b", "c"}},
                      ParseCase{
                          "unquotedDecimalCommasSplit", "0,174,0,185", {"0", "174", "0", "185"}},
                      ParseCase{"quotedRealsSurvive", "\"0,174\",\"0,185\"", {"0,174", "0,185"}},
                      ParseCase{"blankSeparatesLikeComma", "a b", {"a", "b"}},
                      ParseCase{"blanksAroundCommaSkipped", "  a ,  b  ", {"a", "b"}},
                      ParseCase{"controlCharactersSkipped", "\ta,\r\nb", {"a", "b"}},
                      ParseCase{"doubledQuoteInside", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
                      ParseCase{"quotedKeepsBlanks", "\"t2m  \",\"nied \"", {"t2m  ", "nied "}},
                      ParseCase{"trailingCommaAddsEmptyItem", "a,", {"a", ""}},
                      ParseCase{"commaThenBlankAtEndAddsNothing", "a, ", {"a"}},
                      ParseCase{"emptyItemInMiddle", "a,,b", {"a", "", "b"}},
                      ParseCase{"leadingComma", ",a", {"", "a"}},
                      ParseCase{"unclosedQuoteRunsToEnd", "\"abc", {"abc"}},
                      ParseCase{"textAfterClosingQuoteIsNextItem", "\"ab\"cd", {"ab", "cd"}},
                      ParseCase{"utf8Untouched", "Süd,\"Zuckerrüben\"", {"Süd", "Zuckerrüben"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One format case: the items to write and the exact text expected.
struct FormatCase {
    const char* name;
    Items items;
    std::string expected;
};

class CommaTextFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Both directions are checked, so every expected text must also parse back to the very same items.
TEST_P(CommaTextFormatTest, FormatsAndReadsBack) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatCommaText(c.items), c.expected);
    EXPECT_EQ(parseCommaText(c.expected), c.items);
}

// A single empty item is written as a quoted pair, because an empty text parses to no items at
// all. Items holding a comma, a blank, a control character or a quote are quoted. $0A and -3 stay
// bare.
INSTANTIATE_TEST_SUITE_P(Cases, CommaTextFormatTest,
                         ::testing::Values(FormatCase{"emptyList", {}, ""},
                                           FormatCase{"singleEmptyItem", {""}, "\"\""},
                                           FormatCase{"plainItems", {"a", "b1"}, "a,b1"},
                                           FormatCase{"commaQuoted", {"0,174", "1"}, "\"0,174\",1"},
                                           FormatCase{"blankQuoted", {"t2m  ", "x"}, "\"t2m  \",x"},
                                           FormatCase{"controlQuoted", {"a\tb"}, "\"a\tb\""},
                                           FormatCase{"quoteDoubled", {"a\"b"}, "\"a\"\"b\""},
                                           FormatCase{"dollarHexPlain", {"$0A", "-3"}, "$0A,-3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommaTextTest, WrappedValueSurvivesTheOuterQuoteDropOfTheIniFile) {
    // What the store sees after dropping the outer pair is the comma text again.
    const Items items = {"0,174", "0,185", "0,208"};
    // The whole comma text gets one more pair of quotes, and the inner quotes stay as they are.
    const std::string wrapped = wrapInQuotes(formatCommaText(items));
    EXPECT_EQ(wrapped, "\"\"0,174\",\"0,185\",\"0,208\"\"");
    // Cutting the first and last character does the same as the outer quote drop of the INI read,
    // so the store parses the original items.
    EXPECT_EQ(parseCommaText(wrapped.substr(1, wrapped.size() - 2)), items);
}

} // namespace
} // namespace velmo
