/*
 * Tests the day arithmetic without any table. expectedReadingsPerDay turns a record interval into
 * the readings a day should hold, and isCompleteDay applies the three-quarters rule to a count.
 * DayAggregate collects one day's readings while skipping missing ones, and finishDay turns a
 * collected aggregate into the four averages that get written.
 */
#include "averaging/day_aggregate.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// 1440/64 = 22.5 rounds to the even 22, 1440/7 ≈ 205.7 gives 206, and 1440/576 = 2.5 gives 2. An
// interval of 3000 minutes, longer than a day, expects no readings at all.
TEST(DayAggregate, ExpectedReadingsRoundHalfToEven) {
    struct Case {
        int intervalMinutes;
        int expected;
    };
    for (const Case& c : {Case{10, 144}, Case{64, 22}, Case{7, 206}, Case{1, 1440}, Case{30, 48},
                          Case{576, 2}, Case{960, 2}, Case{3000, 0}}) {
        EXPECT_EQ(expectedReadingsPerDay(c.intervalMinutes), c.expected) << c.intervalMinutes;
    }
}

// Three quarters of 144 is 108, so 108 fails and 109 passes; for 22 the mark is 16.5, so 17
// passes. With an expected count of 0, one reading counts as complete but none does not.
TEST(DayAggregate, ADayIsCompleteWithMoreThanThreeQuartersOfItsReadings) {
    struct Case {
        int count;
        int expected;
        bool complete;
    };
    for (const Case& c :
         {Case{108, 144, false}, Case{109, 144, true}, Case{16, 22, false}, Case{17, 22, true},
          Case{154, 206, false}, Case{155, 206, true}, Case{0, 0, false}, Case{1, 0, true}}) {
        EXPECT_EQ(isCompleteDay(c.count, c.expected), c.complete)
            << c.count << " of " << c.expected;
    }
}

// Readings at -999 or below add nothing, so the starting extremes 10000 and -998 survive an
// all-missing day.
TEST(DayAggregate, MissingReadingsAreLeftOutOfMinimumAndMean) {
    DayAggregate day;
    day.add(-999.0, -999.0, -999.0);
    day.add(-1000.0, -1000.0, -1000.0);
    EXPECT_EQ(day.count, 0);
    EXPECT_EQ(day.sum, 0.0);
    EXPECT_EQ(day.lowestMinimum, 10000.0);
    EXPECT_EQ(day.highestMaximum, -998.0);

    // -998.9 is above -999, so it counts for the mean and minimum. -998.5 is not above the
    // starting -998, so the maximum does not move.
    day.add(-998.9, -998.9, -998.5); // just above the missing mark: usable, but no maximum
    EXPECT_EQ(day.count, 1);
    EXPECT_DOUBLE_EQ(day.sum, -998.9);
    EXPECT_EQ(day.lowestMinimum, -998.9);
    EXPECT_EQ(day.highestMaximum, -998.0);

    day.add(3.0, 1.5, 4.25);
    day.add(2.0, 2.5, 3.0);
    EXPECT_EQ(day.count, 3);
    EXPECT_EQ(day.lowestMinimum, -998.9);
    EXPECT_EQ(day.highestMaximum, 4.25);
}

// A DayAggregate is built as lowest minimum, highest maximum, sum, count, and DayAverages as min,
// med, max, count. A sum of 2.25 × 144 = 324 over 144 readings gives the mean 2.25, which is
// written as 2.2. Precipitation keeps the sum, so 12.34 becomes 12.3 without being divided.
TEST(DayAggregate, FinishedDays) {
    struct Case {
        const char* what;
        DayAggregate day;
        bool precipitation;
        DayAverages out;
    };
    const Case cases[] = {
        {"mean rounded half to even", {1.0, 3.75, 2.25 * 144, 144}, false, {1.0, 2.2, 3.75, 144}},
        {"extremes unrounded",
         {-3.14159, 27.777, 0.35 * 144, 144},
         false,
         {-3.14159, 0.4, 27.777, 144}},
        {"precipitation sum", {0.0, 5.55, 12.34, 144}, true, {0.0, 12.3, 5.55, 144}},
        {"incomplete day keeps its count",
         {1.0, 5.0, 300.0, 108},
         false,
         {-999.9, -999.9, -999.9, 108}},
        {"incomplete precipitation", {0.0, 5.0, 30.0, 100}, true, {-999.9, -999.9, -999.9, 100}},
        {"starting extremes stay",
         {10000.0, -998.0, 144.0, 144},
         false,
         {10000.0, 1.0, -998.0, 144}},
    };
    for (const Case& c : cases) {
        // 144 is the expected count; 108 is not above 0.75 × 144, so those days get -999.9 but
        // keep their count.
        const DayAverages out = finishDay(c.day, c.precipitation, 144);
        EXPECT_EQ(out.min, c.out.min) << c.what;
        EXPECT_DOUBLE_EQ(out.med, c.out.med) << c.what;
        EXPECT_EQ(out.max, c.out.max) << c.what;
        EXPECT_EQ(out.count, c.out.count) << c.what;
    }
}

} // namespace
} // namespace velmo
