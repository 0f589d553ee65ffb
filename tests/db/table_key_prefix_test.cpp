/*
 * Tests that a table of 5000 ten-minute records reports its count, keys and values correctly at
 * every position, whether that position is reached by a jump, a step-by-step walk, a key search or
 * an append. The fixture builds one raw table with a single channel, opens it and looks up the
 * median field once. Each test then moves the cursor and checks two things: that the key equals
 * stamp(record), and that the median equals the record number minus one.
 */
#include "db/db_fixture.h"
#include "db/navigation.h"
#include "db/table.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::TempDir;

// A table larger than the keys read at opening: every position must answer as if all keys
// had been read, before and after the rest is read.
class LargeTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        first_ = makeDateTime(2024, 1, 1, 0, 10);
        // The end stamp lies 10*(kRecords-1) minutes after first_, so exactly kRecords stamps are
        // written, for example 5000 ending 49990 minutes after 00:10.
        testing::makeRawTable(
            dir_ / "big.db", {"t2m  "},
            testing::stampsEvery(first_, first_ + std::chrono::minutes(10 * (kRecords - 1)), 10));
        table_.open(dir_ / "big.db");
        // The padded code "t2m  " appears in field names with its spaces as underscores.
        med_ = table_.fieldIndex("t2m___Med");
    }

    // This inverts the fill pattern: record 1 gives first_ and record 4000 gives first_ plus 39990
    // minutes.
    DateTime stamp(long long record) const {
        return first_ + std::chrono::minutes(10 * (record - 1));
    }

    static constexpr long long kRecords = 5000;
    TempDir dir_;
    Table table_;
    DateTime first_;
    int med_ = 0;
};

TEST_F(LargeTableTest, CountFirstAndLastWithoutReadingEveryKey) {
    EXPECT_EQ(table_.recordCount(), kRecords);
    EXPECT_EQ(table_.recordNumber(), 1);
    EXPECT_EQ(table_.asReal(med_), 0.0);
    table_.last();
    EXPECT_EQ(table_.recordNumber(), kRecords);
    EXPECT_EQ(table_.currentKey(), stamp(kRecords));
    EXPECT_EQ(table_.asReal(med_), static_cast<double>(kRecords - 1));
}

TEST_F(LargeTableTest, EveryPositionAnswersItsOwnRecord) {
    // The order runs forward past 2048 and 2049, then back to record 1 and out to the last record,
    // so positions are reached from both directions.
    for (long long record : {2048LL, 2049LL, 3000LL, 4999LL, 1LL, 5000LL}) {
        table_.setRecordNumber(record);
        EXPECT_EQ(table_.currentKey(), stamp(record)) << record;
        EXPECT_EQ(table_.asReal(med_), static_cast<double>(record - 1)) << record;
    }
}

TEST_F(LargeTableTest, WalkCrossesTheFirstKeysWithoutAGap) {
    // The walk covers the 21 records from 2040 to 2060 with next() only.
    table_.setRecordNumber(2040);
    for (long long record = 2040; record <= 2060; ++record) {
        EXPECT_EQ(table_.asReal(med_), static_cast<double>(record - 1)) << record;
        table_.next();
    }
}

TEST_F(LargeTableTest, FindAndAppendBeyondTheFirstKeys) {
    // gotodate returns the record number it lands on, here 4000.
    EXPECT_EQ(gotodate(table_, stamp(4000)), 4000);
    EXPECT_EQ(table_.asReal(med_), 3999.0);

    table_.append();
    table_.setDateTime(0, stamp(kRecords + 1));
    table_.setReal(med_, 42.0);
    table_.post();
    EXPECT_EQ(table_.recordCount(), kRecords + 1);
    EXPECT_EQ(table_.recordNumber(), kRecords + 1);
    table_.last();
    EXPECT_EQ(table_.asReal(med_), 42.0);
}

TEST_F(LargeTableTest, AppendFirstThenLastSeesTheNewRecord) {
    table_.append();
    table_.setDateTime(0, stamp(kRecords + 1));
    table_.setReal(med_, 7.0);
    table_.post();
    // A second Table on the same file must see the posted record, which sorts last.
    Table reopened;
    reopened.open(dir_ / "big.db");
    reopened.last();
    EXPECT_EQ(reopened.recordCount(), kRecords + 1);
    EXPECT_EQ(reopened.asReal(med_), 7.0);
}

} // namespace
} // namespace velmo
