/*
 * Tests IniDocument, an INI text kept in memory that fromBytes builds from raw bytes and toBytes
 * writes back. Reads match section and key names without regard to case, trim blanks, drop one
 * outer pair of matching quotes, take the first of duplicate keys and cut values to
 * kMaxValueLength characters. Bytes are taken as Windows-1252 unless a UTF-8 byte order mark leads
 * the file, and values come back as UTF-8 in either case. setValue and removeKey change only the
 * affected line, keep the file's line ends and encoding, and throw Failure for names or values
 * that would break the line structure.
 */
#include "common/failure.h"
#include "config/ini_document.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace velmo {
namespace {

// One read case; an expected nullopt means value finds no such key in that section.
struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, ReadsValue) {
    const ReadCase& c = GetParam();
    const IniDocument document = IniDocument::fromBytes(c.file);
    EXPECT_EQ(document.value(c.section, c.key), c.expected);
}

// Only one outer pair of the same quote sign is dropped. Mixed quotes and a lone quote character
// stay as stored. A key under a later section is not seen from an earlier one, and a line starting
// with ; is no key.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(
        ReadCase{"plain", "[S]\r\nKey=value\r\n", "S", "Key", "value"},
        ReadCase{"blanksAroundTrimmed", "[S]\r\n  Key \t=  a b  \r\n", "S", "Key", "a b"},
        ReadCase{"sectionAndKeyIgnoreCase", "[Station]\r\nZeitzone=1\r\n", "STATION", "zeitzone",
                 "1"},
        ReadCase{"headerWithBlanks", "  [ S ]  \r\nK=1\r\n", "S", "K", "1"},
        ReadCase{"doubleQuotesDropped", "[S]\r\nK=\"  x \"\r\n", "S", "K", "  x "},
        ReadCase{"singleQuotesDropped", "[S]\r\nK='y'\r\n", "S", "K", "y"},
        ReadCase{"onlyOneOuterPairDropped", "[S]\r\nK=\"\"a\"\"\r\n", "S", "K", "\"a\""},
        ReadCase{"mixedQuotesKept", "[S]\r\nK=\"a'\r\n", "S", "K", "\"a'"},
        ReadCase{"singleQuoteCharKept", "[S]\r\nK=\"\r\n", "S", "K", "\""},
        ReadCase{"emptyValue", "[S]\r\nHaude_MA=\r\n", "S", "Haude_MA", ""},
        ReadCase{"missingKey", "[S]\r\nK=1\r\n", "S", "L", std::nullopt},
        ReadCase{"missingSection", "[S]\r\nK=1\r\n", "T", "K", std::nullopt},
        ReadCase{"keyOfOtherSectionNotSeen", "[S]\r\n[T]\r\nK=1\r\n", "S", "K", std::nullopt},
        ReadCase{"firstDuplicateWins", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", "1"},
        ReadCase{"commentNotAKey", "[S]\r\n;K=1\r\nK=2\r\n", "S", "K", "2"},
        ReadCase{"equalsInValue", "[S]\r\nK=a=b\r\n", "S", "K", "a=b"},
        ReadCase{"lfOnly", "[S]\nA=1\nB=2\n", "S", "B", "2"},
        ReadCase{"noFinalLineEnd", "[S]\r\nA=1\r\nB=2", "S", "B", "2"},
        ReadCase{"windows1252ToUtf8",
                 "[S]\r\nBreite=50,00 S\xFC"
                 "d\r\n",
                 "S", "Breite", "50,00 Süd"},
        ReadCase{"byteOrderMarkMeansUtf8",
                 "\xEF\xBB\xBF[S]\r\nBreite=S\xC3\xBC"
                 "d\r\n",
                 "S", "Breite", "Süd"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniDocumentTest, LongValuesAreCutTo2047Characters) {
    const std::string stored(3000, 'x');
    const auto document = IniDocument::fromBytes("[S]\r\nK=" + stored + "\r\n");
    // 3000 stored characters come back as the first kMaxValueLength.
    EXPECT_EQ(document.value("S", "K"), std::string(IniDocument::kMaxValueLength, 'x'));
}

TEST(IniDocumentTest, LongWindows1252ValueIsCutByCharacters) {
    // 2047 "ü" are 2047 bytes on disk but 4094 bytes in UTF-8; the cut counts characters.
    const std::string stored(2100, '\xFC');
    const auto document = IniDocument::fromBytes("[S]\r\nK=" + stored + "\r\n");
    const auto value = document.value("S", "K");
    ASSERT_TRUE(value);
    // size counts bytes, so twice the limit shows that exactly kMaxValueLength two-byte characters
    // were kept and none was split.
    EXPECT_EQ(value->size(), 2 * IniDocument::kMaxValueLength);
}

// One integer case; expected is the result of integer with -77 as the default.
struct IntegerCase {
    const char* name;
    const char* stored; // nullptr: key missing
    int expected;
};

class IniIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IniIntegerTest, ReadsIntegerOrDefault) {
    const IntegerCase& c = GetParam();
    const std::string file =
        c.stored ? std::string("[S]\r\nK=") + c.stored + "\r\n" : std::string("[S]\r\n");
    // -77 is the default, returned when the key is missing or empty or holds no integer.
    EXPECT_EQ(IniDocument::fromBytes(file).integer("S", "K", -77), c.expected);
}

// The quoted "5" reads as 5 because the quote pair is dropped before the number is parsed. A
// decimal comma is no integer, and hex works with 0x, 0X or $ in any letter case.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniIntegerTest,
    ::testing::Values(IntegerCase{"decimal", "12", 12}, IntegerCase{"leadingZeros", "007", 7},
                      IntegerCase{"negative", "-3", -3}, IntegerCase{"hexPrefix0x", "0x1F", 31},
                      IntegerCase{"hexPrefix0X", "0X1f", 31}, IntegerCase{"hexDollar", "$0A", 10},
                      IntegerCase{"quoted", "\"5\"", 5}, IntegerCase{"notANumber", "abc", -77},
                      IntegerCase{"decimalComma", "1,5", -77}, IntegerCase{"empty", "", -77},
                      IntegerCase{"missing", nullptr, -77}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes change exactly the lines they must; everything else stays byte for byte.
struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value; // nullptr: delete the key
    std::string after;
};

class IniWriteTest : public ::testing::TestWithParam<WriteCase> {};

// Every case starts from the bytes in before and must end with exactly the bytes in after.
TEST_P(IniWriteTest, ChangesOnlyWhatItMust) {
    const WriteCase& c = GetParam();
    IniDocument document = IniDocument::fromBytes(c.before);
    // A value sets or adds the key; nullptr deletes it.
    if (c.value) {
        document.setValue(c.section, c.key, c.value);
    } else {
        document.removeKey(c.section, c.key);
    }
    EXPECT_EQ(document.toBytes(), c.after);
}

// A replace keeps the stored key spelling and spacing. An append goes right after the section's
// last key, ahead of blank and comment lines. A new section goes at the end behind one blank line.
// A missing final line end is added before appending. LF-only files get LF lines. A byte order
// mark keeps the file UTF-8, and without one the write is in Windows-1252. Deleting a missing key
// leaves every byte, even a missing final line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    ::testing::Values(
        WriteCase{"replaceKeepsSpacingAndKeySpelling", "[S]\r\n  zeitzone =  1\r\nX=2\r\n", "s",
                  "Zeitzone", "3", "[S]\r\n  zeitzone =  3\r\nX=2\r\n"},
        WriteCase{"replaceEmptyValue", "[S]\r\nK=\r\n", "S", "K", "v", "[S]\r\nK=v\r\n"},
        WriteCase{"appendAfterLastKeyBeforeBlankAndComment",
                  "[S]\r\nA=1\r\n\r\n; next\r\n[T]\r\nB=2\r\n", "S", "C", "3",
                  "[S]\r\nA=1\r\nC=3\r\n\r\n; next\r\n[T]\r\nB=2\r\n"},
        WriteCase{"appendToSectionWithoutKeys", "[S]\r\n\r\n[T]\r\n", "S", "C", "3",
                  "[S]\r\nC=3\r\n\r\n[T]\r\n"},
        WriteCase{"appendToLastSectionWithoutFinalLineEnd", "[S]\r\nA=1", "S", "B", "2",
                  "[S]\r\nA=1\r\nB=2\r\n"},
        WriteCase{"appendSectionAfterBlankLine", "[S]\r\nA=1\r\n", "T", "B", "2",
                  "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n"},
        WriteCase{"appendSectionToFileWithoutFinalLineEnd", "[S]\r\nA=1", "T", "B", "2",
                  "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n"},
        WriteCase{"firstWriteToEmptyFile", "", "Allgemein", "Aktiv", "S",
                  "[Allgemein]\r\nAktiv=S\r\n"},
        WriteCase{"lfOnlyFileGetsLfLines", "[S]\nA=1\n", "S", "B", "2", "[S]\nA=1\nB=2\n"},
        WriteCase{"byteOrderMarkKept", "\xEF\xBB\xBF[S]\r\nA=1\r\n", "S", "A", "Süd",
                  "\xEF\xBB\xBF[S]\r\nA=Süd\r\n"},
        WriteCase{"windows1252Written", "[S]\r\n", "S", "Breite", "50,00 Süd",
                  "[S]\r\nBreite=50,00 S\xFC"
                  "d\r\n"},
        WriteCase{"deleteKey", "[S]\r\nA=1\r\nB=2\r\n", "s", "a", nullptr, "[S]\r\nB=2\r\n"},
        WriteCase{"deleteMissingKeyChangesNothing", "[S]\r\nA=1", "S", "B", nullptr, "[S]\r\nA=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A value with a line break, a key with = or a section with ] or an empty name each throw Failure,
// and the last check shows that none of them changed the document.
TEST(IniDocumentTest, RefusesWhatWouldBreakTheLineStructure) {
    IniDocument document = IniDocument::fromBytes("[S]\r\nA=1\r\n");
    EXPECT_THROW(document.setValue("S", "A", "1\r\n[T]"), Failure);
    EXPECT_THROW(document.setValue("S", "A=B", "1"), Failure);
    EXPECT_THROW(document.setValue("S]", "A", "1"), Failure);
    EXPECT_THROW(document.setValue("", "A", "1"), Failure);
    EXPECT_EQ(document.toBytes(), "[S]\r\nA=1\r\n");
}

} // namespace
} // namespace velmo
