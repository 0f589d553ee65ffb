/*
 * Tests for record navigation on real table files. Record numbers start at 1. tagsuche(table, p)
 * returns the last record of the day window that starts at record p, and leaves the cursor one
 * record past it. gotodate and GotoDateTime look for an exact stamp and fall back to record 1.
 * gotoset looks up an averages record by date and returns -1 when there is none.
 */
#include "common/failure.h"
#include "db/navigation.h"
#include "db_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::TempDir;

// Every stamp in these tests lies in May 2001.
DateTime may(int day, int hour = 0, int minute = 0) {
    return makeDateTime(2001, 5, day, hour, minute);
}

// A raw table of the given stamps, opened.
struct RawTable {
    explicit RawTable(const std::vector<DateTime>& stamps) {
        testing::makeRawTable(dir / "db0005.db", {"t2m  "}, stamps);
        table.open(dir / "db0005.db");
    }
    TempDir dir;
    Table table;
};

// Record 1 is 01.05. 00:00 and there are 144 records a day, so record 145 is the next midnight,
// 02.05. 00:00.
TEST(Tagsuche, TwoDaysOfTenMinuteRecordsFromMidnight) {
    // 01.05. 00:00 ... 03.05. 00:00: 289 records.
    RawTable raw(testing::stampsEvery(may(1), may(3), 10));
    ASSERT_EQ(raw.table.recordCount(), 289);
    EXPECT_EQ(tagsuche(raw.table, 1), 145); // ends at 02.05. 00:00
    EXPECT_EQ(raw.table.keyAt(145), may(2));
    EXPECT_EQ(raw.table.recordNumber(), 146);
    // The second window stops at the end of the table: 03.05. 00:00 is left out.
    EXPECT_EQ(tagsuche(raw.table, 146), 288);
    EXPECT_EQ(raw.table.recordNumber(), 289);
    EXPECT_TRUE(raw.table.eof());
    // From the last record the window is empty: q = p - 1.
    EXPECT_EQ(tagsuche(raw.table, 289), 288);
}

// With the first stamp at 00:10, a window of 144 records runs from 00:10 up to the next midnight
// inclusive.
TEST(Tagsuche, EndOfIntervalStampsGiveOneDayPerWindow) {
    RawTable raw(testing::stampsEvery(may(1, 0, 10), may(4), 10));
    EXPECT_EQ(tagsuche(raw.table, 1), 144); // 00:10 ... 24:00 of 01.05.
    EXPECT_EQ(raw.table.keyAt(144), may(2));
    EXPECT_EQ(tagsuche(raw.table, 145), 288);
    EXPECT_EQ(raw.table.keyAt(288), may(3));
}

// Record 144 is 02.05. 00:00, and the next stamp is 03.05. 00:10. The window from 144 therefore
// ends at 145, the first record after the gap.
TEST(Tagsuche, AWholeDayGapEndsTheWindowAtTheFirstRecordAfterIt) {
    auto stamps = testing::stampsEvery(may(1, 0, 10), may(2, 0, 0), 10);
    const auto after = testing::stampsEvery(may(3, 0, 10), may(4, 0, 0), 10);
    stamps.insert(stamps.end(), after.begin(), after.end());
    RawTable raw(stamps);
    // 01.05. 00:10 .. 02.05. 00:00 is 144 records; 02.05. has only its midnight record, so
    // the window from 01.05. runs to 02.05. 00:00 and the next to the first record after the gap.
    EXPECT_EQ(tagsuche(raw.table, 1), 144);
    EXPECT_EQ(tagsuche(raw.table, 144), 145);
    EXPECT_EQ(raw.table.keyAt(145), may(3, 0, 10));
}

// Here 01.05. has only 143 records (00:10 to 23:50). The window from record 1 runs on to record
// 144, the first record after the gap.
TEST(Tagsuche, AGapWithoutTheClosingMidnightRecord) {
    auto stamps = testing::stampsEvery(may(1, 0, 10), may(1, 23, 50), 10);
    const auto after = testing::stampsEvery(may(3, 0, 10), may(3, 6, 0), 10);
    stamps.insert(stamps.end(), after.begin(), after.end());
    RawTable raw(stamps);
    EXPECT_EQ(tagsuche(raw.table, 1), 144);
    EXPECT_EQ(raw.table.keyAt(144), may(3, 0, 10));
}

// With the first record at 00:10, 02.05. 00:00 is record 144, and 03.05. 12:00 is 288 + 72 = 360.
// A stamp that does not exist yields 1, not an error, whether it falls between records or after
// the table.
TEST(Gotodate, FindsOnlyTheExactStamp) {
    RawTable raw(testing::stampsEvery(may(1, 0, 10), may(6), 10));
    EXPECT_EQ(gotodate(raw.table, may(2)), 144);
    EXPECT_EQ(raw.table.currentKey(), may(2));
    EXPECT_EQ(gotodate(raw.table, may(3, 12, 0)), 360);
    // The first record of 01.05. is stamped 00:10, so its date is not found: answer 1.
    EXPECT_EQ(gotodate(raw.table, may(1)), 1);
    EXPECT_EQ(gotodate(raw.table, may(3, 12, 5)), 1);
    EXPECT_EQ(gotodate(raw.table, may(20)), 1);
}

// A date alone means midnight, so on a day that starts at 00:10 both lookups fall back to record
// 1.
TEST(Gotodate, ADayWhoseFirstRecordIsStampedAtTenPastMidnight) {
    RawTable raw(testing::stampsEvery(may(5, 0, 10), may(5, 23, 50), 10));
    EXPECT_EQ(gotodate(raw.table, may(5)), 1);
    EXPECT_EQ(GotoDateTime(raw.table, "05.05.2001"), 1);
}

// Day.month.year text is accepted with or without a time, with or without seconds, and with
// unpadded day and month. 12:00 on 01.05. is record 72, counting from 00:10 as record 1. An
// impossible date or an ISO form throws Failure and does not fall back to 1.
TEST(GotoDateTime, ReadsTheTextOfAChangeEntry) {
    RawTable raw(testing::stampsEvery(may(1, 0, 10), may(3), 10));
    const struct {
        const char* text;
        long long record;
    } cases[] = {
        {"01.05.2001 00:10:00", 1}, {"01.05.2001 12:00:00", 72}, {"01.05.2001 12:00", 72},
        {"02.05.2001", 144},        {"2.5.2001", 144},           {"01.05.2001 12:05:00", 1},
        {"03.05.2001", 288},        {"04.05.2001", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GotoDateTime(raw.table, c.text), c.record) << c.text;
    }
    EXPECT_THROW(GotoDateTime(raw.table, "31.02.2001"), Failure);
    EXPECT_THROW(GotoDateTime(raw.table, "2001-05-01"), Failure);
}

// The averages table is keyed on a Date field Datum. The time of day in the lookup is ignored, and
// a missing date gives -1.
TEST(Gotoset, FindsTheAveragesRecordOfTheDate) {
    TempDir dir;
    const auto file = dir / "db0005AUS.db";
    Table::create(file, {{"Datum", FieldType::Date}, {"t2m___Med", FieldType::Real}}, {"Datum"});
    Table averages;
    averages.open(file);
    for (int day : {1, 2, 4}) {
        averages.append();
        averages.setDateTime(0, may(day));
        averages.post();
    }
    EXPECT_EQ(gotoset(averages, may(2)), 2);
    EXPECT_EQ(gotoset(averages, may(4, 13, 45)), 3); // a time of day does not matter
    EXPECT_EQ(averages.currentKey(), may(4));
    EXPECT_EQ(gotoset(averages, may(1, 23, 59)), 1);
    EXPECT_EQ(gotoset(averages, may(3)), -1);
}

} // namespace
} // namespace velmo
