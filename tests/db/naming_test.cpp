/*
 * Tests for how field names, table names and parameter names come from channel codes and file
 * paths.
 */
#include "db/channel_codes.h"
#include "db/field_naming.h"
#include "db/table_paths.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// A code loses its blanks and is padded with underscores to six characters, then the suffix is
// appended in its own letter case. "a b" becomes "ab____Min", and a five-letter code gets one
// underscore, as in "bod20_Anz". fieldPrefix returns those first six characters.
TEST(FieldNaming, BuildsNineCharacterNamesFromCodeAndSuffix) {
    const struct {
        const char* code;
        const char* suffix;
        const char* expected;
    } cases[] = {
        {"rf   ", "Min", "rf____Min"}, {"t2m  ", "Med", "t2m___Med"}, {"bod20", "Anz", "bod20_Anz"},
        {"a b", "Min", "ab____Min"},   {"t2m  ", "MED", "t2m___MED"}, {"nied ", "ANZ", "nied__ANZ"},
        {" wr", "Max", "wr____Max"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fieldName(c.code, c.suffix), c.expected) << '"' << c.code << "\" " << c.suffix;
    }
    EXPECT_EQ(fieldPrefix("t2m  "), "t2m___");
    EXPECT_EQ(fieldPrefix("bod20"), "bod20_");
}

// Letter case is ignored, but length is not, so a name that is one character short never matches.
TEST(FieldNaming, ComparesWithoutLetterCase) {
    EXPECT_TRUE(sameFieldName("t2m___MED", "T2M___med"));
    EXPECT_TRUE(sameFieldName("Zeit", "ZEIT"));
    EXPECT_FALSE(sameFieldName("t2m___Med", "t2m___Me"));
    EXPECT_FALSE(sameFieldName("t2m___Med", "t2m___Min"));
}

// The table name is the file name up to its first dot. Dots in folders are ignored, and both
// separator styles are understood.
TEST(TablePath, TableIsNamedAfterTheFileUpToItsFirstDot) {
    EXPECT_EQ(tableNameOfPath("C:\\data\\db0005.db"), "db0005");
    EXPECT_EQ(tableNameOfPath("/x.y/db0005AUS.db"), "db0005AUS");
    EXPECT_EQ(tableNameOfPath("db0005AUS"), "db0005AUS");
    EXPECT_EQ(tableNameOfPath("/x/db0005.2024.db"), "db0005");
    EXPECT_EQ(tableNameOfPath("D:\\mess.daten\\db0005.db"), "db0005");
}

// The lookup key includes trailing blanks. Three different codes map to the same barometric
// pressure name.
TEST(ChannelCodes, KnownCodesHaveTheirParameterNames) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"wr   ", "Windrichtung"},
        {"wg   ", "Windgeschwindigkeit"},
        {"t2m  ", "Lufttemperatur 1"},
        {"tbn  ", "Lufttemperatur 2"},
        {"bod5 ", "Bodentemperatur 1"},
        {"bod20", "Bodentemperatur 2"},
        {"rf   ", "Relative Feuchte"},
        {"nied ", "Niederschlag"},
        {"gs   ", "Globalstrahlung"},
        {"ld   ", "Barometrischer Luftdruck"},
        {"QFN  ", "Barometrischer Luftdruck"},
        {"baro ", "Barometrischer Luftdruck"},
    };
    for (const auto& c : cases) {
        // value_or("-") makes an unknown code fail with a readable value, not throw.
        EXPECT_EQ(knownParameterName(c.code).value_or("-"), c.name) << c.code;
    }
    // Compared exactly: blanks and letter case count.
    EXPECT_FALSE(knownParameterName("t2m").has_value());
    EXPECT_FALSE(knownParameterName("T2M  ").has_value());
    EXPECT_FALSE(knownParameterName("akku ").has_value());
}

} // namespace
} // namespace velmo
