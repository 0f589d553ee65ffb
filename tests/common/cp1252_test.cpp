/*
 * Tests conversion between UTF-8 and Windows-1252 both ways. German letters and the characters
 * that Windows-1252 places at 0x80 to 0x9F must convert and come back the same.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(Cp1252, RoundTripsGermanTextAndTheHighControls) {
    const std::string utf8 = "Süd Größe €‚ „Ä“ ß";
    const std::string bytes = utf8ToCp1252(utf8);
    EXPECT_EQ(bytes, "S\xFC"
                     "d Gr\xF6\xDF"
                     "e \x80\x82 \x84\xC4\x93 \xDF");
    EXPECT_EQ(cp1252ToUtf8(bytes), utf8);
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("a\xE2\x88\x9E"
                           "b"),
              "a?b"); // infinity sign
    // A lead byte 0xC3 with no continuation byte also becomes "?".
    EXPECT_EQ(utf8ToCp1252("\xC3"), "?");
}

} // namespace
} // namespace velmo
