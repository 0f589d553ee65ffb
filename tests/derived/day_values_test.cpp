/*
 * Tests the per-day helpers that turn field text into optional readings and decide which readings
 * count. Parsing accepts a decimal comma or point, and gives none for "#NV", empty or other text.
 * A reading is usable only above -999. A day with at most 25 % missing records is still enough.
 * Rounding for storage affects positives only.
 */
#include "derived/day_values.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velmo::derived {
namespace {

TEST(DayValues, ReadingFromFieldText) {
    EXPECT_FALSE(readingFromText("#NV"));
    EXPECT_FALSE(readingFromText(""));
    EXPECT_FALSE(readingFromText("abc"));
    EXPECT_EQ(readingFromText("12,5"), 12.5);
    EXPECT_EQ(readingFromText("12.5"), 12.5);
    // -999 parses as a number; usability is decided separately.
    EXPECT_EQ(readingFromText("-999"), -999.0);
}

TEST(DayValues, UsableReadingIsANumberAboveMinus999) {
    // The limit is strict: -999.0 and -999.9 are refused, while -998.9 passes.
    const struct {
        std::optional<double> reading;
        bool usable;
    } cases[] = {
        {std::nullopt, false}, {-999.0, false}, {-1000.0, false}, {-999.9, false},
        {-998.9, true},        {0.0, true},     {12.5, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isUsable(c.reading), c.usable) << c.reading.value_or(NAN);
        EXPECT_EQ(usableReading(c.reading).has_value(), c.usable);
    }
}

TEST(DayValues, TwentyFivePercentMissingIsStillEnough) {
    // 6 of 24 is exactly 25 % and allowed, while 7 of 24 (about 29 %) is too many; 36 of 144 is
    // again 25 %.
    EXPECT_EQ(missingSharePercent(6, 24), 25.0);
    EXPECT_FALSE(hasTooManyGaps(6, 24));
    EXPECT_TRUE(hasTooManyGaps(7, 24));
    EXPECT_FALSE(hasTooManyGaps(0, 24));
    EXPECT_FALSE(hasTooManyGaps(36, 144));
    EXPECT_TRUE(hasTooManyGaps(37, 144));
    EXPECT_FALSE(hasTooManyGaps(1, 4));
    // An empty day range has no share and counts as too many gaps.
    EXPECT_FALSE(missingSharePercent(0, 0));
    EXPECT_TRUE(hasTooManyGaps(0, 0));
}

TEST(DayValues, RoundingForStorageHalvesUpPositivesOnly) {
    // Positives round to one decimal, half up (0.25 to 0.3, 0.05 to 0.1); zero and negatives such
    // as -0.26 stay as they are.
    const struct {
        double value;
        double stored;
    } cases[] = {
        {8.31, 8.3},    {17.23, 17.2}, {4.414, 4.4}, {5.317, 5.3}, {3.397, 3.4},
        {0.25, 0.3},    {0.05, 0.1},   {2.449, 2.4}, {0.0, 0.0},   {-999.9, -999.9},
        {-0.26, -0.26}, {12.96, 13.0}, {0.04, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(roundForStorage(c.value), c.stored) << c.value;
    }
}

} // namespace
} // namespace velmo::derived
