/*
 * Checks the date and time helpers in both directions: user texts with the day first and dots,
 * store texts in ISO order, a clock text built from seconds, and a whole-day count. Each parse
 * result is compared with a value built from its parts by makeDate or makeDateTime, so the parsers
 * are checked against values and not against text.
 */
#include "common/date_time.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(DateTime, FormatsTheUserAndStoreForms) {
    const auto t = makeDateTime(2024, 5, 2, 7, 5, 9);
    EXPECT_EQ(formatDate(dateOf(t)), "02.05.2024");
    EXPECT_EQ(formatDateTime(t), "02.05.2024 07:05");
    EXPECT_EQ(formatDateTimeLong(t), "02.05.2024 07:05:09");
    EXPECT_EQ(formatIsoDateTime(t), "2024-05-02 07:05:09");
    EXPECT_EQ(formatIsoDate(dateOf(t)), "2024-05-02");
    // formatClock takes seconds of the day; 86399 is the last second, so it gives 23:59:59.
    EXPECT_EQ(formatClock(0), "00:00:00");
    EXPECT_EQ(formatClock(86399), "23:59:59");
}

TEST(DateTime, DayNumberCountsFromTheClassicDayZero) {
    // Day 0 is 30.12.1899, so 1.1.1900 is day 2. Neither 23:59 on that day nor noon on 1.1.2000
    // moves the count, so it counts whole days only.
    EXPECT_EQ(dayNumber(makeDateTime(1899, 12, 30)), 0);
    EXPECT_EQ(dayNumber(makeDateTime(1900, 1, 1, 23, 59)), 2);
    EXPECT_EQ(dayNumber(makeDateTime(2000, 1, 1, 12)), 36526);
}

TEST(DateTime, ParsesUserTexts) {
    EXPECT_EQ(parseDate("01.05.2024"), makeDate(2024, 5, 1));
    EXPECT_EQ(parseDate("1.5.2024"), makeDate(2024, 5, 1));
    EXPECT_EQ(parseDateTime("02.05.2024 00:10"), makeDateTime(2024, 5, 2, 0, 10));
    EXPECT_EQ(parseDateTime("02.05.2024 23:59:30"), makeDateTime(2024, 5, 2, 23, 59, 30));
    EXPECT_EQ(parseDateTime("02.05.2024"), makeDateTime(2024, 5, 2));
    // In order: empty, impossible day, month 13, two-digit year, wrong separator, hour 24,
    // unpadded time, trailing text.
    for (const char* bad : {"", "31.02.2024", "01.13.2024", "01.05.24", "01-05-2024",
                            "01.05.2024 24:00", "01.05.2024 1:5", "01.05.2024x"}) {
        EXPECT_FALSE(parseDateTime(bad).has_value()) << bad;
    }
}

TEST(DateTime, ParsesIsoTexts) {
    EXPECT_EQ(parseIsoDateTime("2024-05-02 00:10:00"), makeDateTime(2024, 5, 2, 0, 10));
    // A blank or a T may separate date and time, and the seconds may be left out.
    EXPECT_EQ(parseIsoDateTime("2024-05-02T00:10"), makeDateTime(2024, 5, 2, 0, 10));
    EXPECT_EQ(parseIsoDateTime("2024-05-02"), makeDateTime(2024, 5, 2));
    EXPECT_FALSE(parseIsoDateTime("2024-02-30").has_value());
    // The ISO reader refuses the user form.
    EXPECT_FALSE(parseIsoDateTime("02.05.2024").has_value());
}

} // namespace
} // namespace velmo
