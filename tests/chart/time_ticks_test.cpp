/*
 * Tests timeTicks, which picks round times within a range, no more than maxTicks of them, and
 * labels each with its date. For steps shorter than a day, the label also shows the clock. A
 * one-day range from 01:00 gets ticks every six hours starting at 06:00, because 00:00 lies before
 * the range.
 */
#include "chart/chart_time.h"
#include "chart/time_ticks.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Gives a date and time as chart seconds, the unit of TimeRange.
double at(int year, unsigned month, unsigned day, int hour = 0, int minute = 0) {
    return chartSeconds(makeDateTime(year, month, day, hour, minute));
}

std::vector<std::string> labels(const std::vector<TimeTick>& ticks) {
    std::vector<std::string> texts;
    for (const TimeTick& tick : ticks) {
        texts.push_back(tick.label);
    }
    return texts;
}

TEST(TimeTicks, RoundTimesThatFitTheCount) {
    struct Case {
        TimeRange range;
        int maxTicks;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Ten years: every second year on 1 January.
        {{at(2015, 3, 1), at(2025, 2, 28)},
         6,
         {"01.01.2016", "01.01.2018", "01.01.2020", "01.01.2022", "01.01.2024"}},
        // One quarter: months on the first.
        {{at(2001, 1, 15), at(2001, 4, 15)}, 4, {"01.02.2001", "01.03.2001", "01.04.2001"}},
        // One day: every 6 hours with the clock.
        {{at(2001, 3, 6, 1), at(2001, 3, 7)},
         5,
         {"06.03.2001 06:00", "06.03.2001 12:00", "06.03.2001 18:00", "07.03.2001 00:00"}},
        // A week: daily.
        {{at(2001, 3, 5), at(2001, 3, 8)},
         5,
         {"05.03.2001", "06.03.2001", "07.03.2001", "08.03.2001"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labels(timeTicks(c.range, c.maxTicks)), c.expected);
    }
}

TEST(TimeTicks, NoTicksForAnEmptyRange) {
    // A range whose start equals its end, or a maximum of zero ticks, gives no ticks.
    EXPECT_TRUE(timeTicks({5.0, 5.0}, 8).empty());
    EXPECT_TRUE(timeTicks({0.0, 1e6}, 0).empty());
}

} // namespace
} // namespace velmo
