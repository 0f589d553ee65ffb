/*
 * Checks the text parsers of the raw import one at a time: values, time stamps, separate date and
 * time, the separator guess and quoted field splitting. Each parser returns an optional, with
 * nullopt for text it refuses.
 */
#include "importing/field_splitter.h"
#include "importing/import_values.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Missing-reading markers (empty, blanks, #NV, NaN in any case) all become -999; a thousands
// point, a second comma, hex, inf, trailing letters and a bare sign are refused.
TEST(ImportValue, NumbersWithCommaOrPointAndMissingMarkers) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"12,5", 12.5},           {"12.5", 12.5},
        {" -3,25 ", -3.25},       {"+4", 4.0},
        {"1,5E-3", 1.5e-3},       {"0", 0.0},
        {"-999", -999.0},         {"", -999.0},
        {"  ", -999.0},           {"#NV", -999.0},
        {"NaN", -999.0},          {"NAN", -999.0},
        {"nan", -999.0},          {"1.234,5", std::nullopt},
        {"12,5,1", std::nullopt}, {"abc", std::nullopt},
        {"inf", std::nullopt},    {"0x10", std::nullopt},
        {"12a", std::nullopt},    {"-", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseImportValue(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Day-first dates accept a one-digit day and month, ISO dates a space or T, and seconds are
// optional; 24:00 means midnight of the next day, while 24:10 and 31 February are refused.
TEST(ImportStamp, KnownFormsAndRefusals) {
    const DateTime tenPast = makeDateTime(2023, 3, 5, 14, 10);
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    const Case cases[] = {
        {"05.03.2023 14:10", tenPast},
        {"05.03.2023 14:10:00", tenPast},
        {"5.3.2023 14:10", tenPast},
        {"2023-03-05 14:10", tenPast},
        {"2023-03-05 14:10:00", tenPast},
        {"2023-03-05T14:10:00", tenPast},
        {"05.03.2023", makeDateTime(2023, 3, 5)},
        {"05.03.2023 24:00", makeDateTime(2023, 3, 6)},
        {"2023-03-05 24:00:00", makeDateTime(2023, 3, 6)},
        {"31.02.2023 10:00", std::nullopt},
        {"05.03.2023 24:10", std::nullopt},
        {"05/03/2023 14:10", std::nullopt},
        {"14:10", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseImportStamp(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ImportStamp, SeparateDateAndTime) {
    EXPECT_EQ(parseImportDate("05.03.2023"), makeDate(2023, 3, 5));
    EXPECT_EQ(parseImportDate("2023-03-05"), makeDate(2023, 3, 5));
    EXPECT_EQ(parseImportDate("2023-03-05 10:00"), std::nullopt);
    // Times come back as seconds since midnight: 14:10 is 50400 + 600 = 51000, and 24:00 gives
    // 86400, a whole day.
    EXPECT_EQ(parseImportTimeOfDay("14:10"), 14 * 3600 + 600);
    EXPECT_EQ(parseImportTimeOfDay("14:10:30"), 14 * 3600 + 630);
    EXPECT_EQ(parseImportTimeOfDay("24:00"), 86400);
    EXPECT_EQ(parseImportTimeOfDay("14:60"), std::nullopt);
    EXPECT_EQ(parseImportTimeOfDay("14"), std::nullopt);
    EXPECT_EQ(parseImportTimeOfDay("14:10:"), std::nullopt);
}

// The tab wins in the first case although ; and , also occur; a semicolon inside quotes does not
// count; with no separator at all the comma is the default.
TEST(FieldSplitter, SeparatorFromTheHeaderLine) {
    EXPECT_EQ(detectSeparator("Zeit\tt2m___Med;x,y"), '\t');
    EXPECT_EQ(detectSeparator("Datum;Zeit;t2m___Med"), ';');
    EXPECT_EQ(detectSeparator("\"Datum;Zeit\",t2m___Med"), ',');
    EXPECT_EQ(detectSeparator("Zeit"), ',');
}

TEST(FieldSplitter, QuotedFieldsKeepSeparatorsAndDoubledQuotes) {
    std::vector<std::string_view> fields;
    std::deque<std::string> storage;
    // Quotes are dropped and doubled quotes become one; the trailing separator yields an empty
    // sixth field, and ";;" gives three empty fields.
    splitFields("\"2023-01-01 00:10:00\",1,\"NAN\",\"a,b\",\"say \"\"hi\"\"\",", ',', fields,
                storage);
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[0], "2023-01-01 00:10:00");
    EXPECT_EQ(fields[1], "1");
    EXPECT_EQ(fields[2], "NAN");
    EXPECT_EQ(fields[3], "a,b");
    EXPECT_EQ(fields[4], "say \"hi\"");
    EXPECT_EQ(fields[5], "");
    splitFields(";;", ';', fields, storage);
    EXPECT_EQ(fields.size(), 3u);
}

} // namespace
} // namespace velmo
