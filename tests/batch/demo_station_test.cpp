/*
 * Checks the demo station that make-demo writes: its program settings, the raw table layout and
 * time span, and the gap on 14 March. It also checks the missing and out-of-range readings it
 * carries, that a second run gives identical bytes, and the info report. The last checks show how
 * create-averages treats an existing table. Most tests use the suite's shared station, and the
 * repeat-run test writes a second one in its own folder.
 */
#include "batch_runner.h"
#include "common/date_time.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "db/field_naming.h"
#include "db/navigation.h"
#include "db/table.h"
#include "demo_station_suite.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace velmo {
namespace {

using testing::runBatch;
using testing::TempDir;

using DemoStation = testing::DemoStationSuite;

// Eleven channels of four fields each, plus the key, make the 45 raw fields checked below.
TEST_F(DemoStation, OpensWithElevenChannelsAndAYearOfTenMinuteRecords) {
    const ActiveProgram program = readActiveProgram(home->path());
    EXPECT_EQ(program.recordIntervalMinutes, 10);
    EXPECT_EQ(program.stationNumber, 5);
    ASSERT_EQ(program.attributes.size(), 11u);
    std::vector<std::string> codes;
    for (const auto& [code, merkmal] : program.attributes) {
        codes.push_back(code);
        EXPECT_LT(merkmal.rangeMin, merkmal.rangeMax) << code;
        EXPECT_FALSE(merkmal.description.empty()) << code;
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"wr   ", "wg   ", "t2m  ", "tbn  ", "bod5 ", "bod20",
                                               "rf   ", "nied ", "gs   ", "ld   ", "akku "}));
    // The eighth channel, "nied ", carries the precipitation flag.
    EXPECT_EQ(program.attributes[7].second.precipitationFlag, 1);

    Table raw;
    raw.open(resolveRawTablePath(home->path(), program.rawTablePath));
    EXPECT_EQ(raw.fieldCount(), 45);
    for (const auto& [code, merkmal] : program.attributes) {
        EXPECT_TRUE(raw.findField(fieldName(code, "Anz")).has_value()) << code;
    }
    // Stamped at the end of the interval: 00:10 of 1 January to 00:00 of the next 1 January.
    EXPECT_EQ(raw.keyAt(1), makeDateTime(2023, 1, 1, 0, 10));
    raw.last();
    EXPECT_EQ(raw.currentKey(), makeDateTime(2024, 1, 1));
    EXPECT_GT(raw.recordCount(), 52000);
    // A full year of ten-minute records would be 365 × 144 = 52560, so a count below that shows
    // the gaps.
    EXPECT_LT(raw.recordCount(), 52560); // a few gaps
    // The records of 14 March (00:10 to the 00:00 that closes it) are missing: the window that
    // starts at the midnight before the gap ends at the first record after it.
    const long long p = gotodate(raw, makeDateTime(2023, 3, 14));
    // gotodate answers the position of the record at midnight before the gap, and the record after
    // it already belongs to 15 March.
    ASSERT_GT(p, 1);
    EXPECT_EQ(raw.keyAt(p + 1), makeDateTime(2023, 3, 15, 0, 10));
    EXPECT_EQ(tagsuche(raw, p), p + 1);
}

TEST_F(DemoStation, CarriesMissingReadingsAndValuesOutsideTheValidRange) {
    Table raw;
    raw.open(home->path() / "db0005.db");
    int nv = 0;
    int missing = 0;
    int outside = 0;
    const int rf = raw.fieldIndex("rf____Med");
    const int rfMax = raw.fieldIndex("rf____Max");
    const int bod20 = raw.fieldIndex("bod20_Med");
    for (raw.first(); !raw.eof(); raw.next()) {
        // editText shows the "#NV" text as stored. asReal at -999 or below counts missing
        // readings, and exactly 144, one day's records, are expected for bod20. Exactly one rf
        // maximum above 100 is expected.
        nv += raw.editText(rf) == "#NV" ? 1 : 0;
        missing += raw.asReal(bod20) <= -999 ? 1 : 0;
        outside += raw.asReal(rfMax) > 100 ? 1 : 0;
    }
    EXPECT_GT(nv, 0);
    EXPECT_EQ(missing, 144);
    EXPECT_EQ(outside, 1);
}

// The make-demo output is compared byte for byte, so any change in generation order or random seed
// shows up here.
TEST_F(DemoStation, IsTheSameOnEveryRun) {
    TempDir other;
    ASSERT_EQ(runBatch("make-demo '" + other.path().string() + "'").status, 0);
    EXPECT_EQ(testing::readBytes(other / "sessions.ini"),
              testing::readBytes(home->path() / "sessions.ini"));
    EXPECT_EQ(testing::readBytes(other / "db0005.db"),
              testing::readBytes(home->path() / "db0005.db"));
}

TEST_F(DemoStation, InfoShowsTheRecordsOfBothTables) {
    const auto run = runBatch(homeOption() + "info");
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Erster Zeitstempel:  01.01.2023 00:10\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Letzter Zeitstempel: 01.01.2024 00:00\n"), std::string::npos);
    // Only the leading "52" of the record count is checked, since the exact count lies between
    // 52000 and 52560.
    EXPECT_NE(run.out.find("Rohdatensätze:       52"), std::string::npos);
}

// The columns of a table file and whether the first is a unique primary key.
std::vector<std::string> columnsOf(const std::filesystem::path& file, bool& uniqueKey) {
    Table table;
    table.open(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT \"unique\", origin FROM pragma_index_list('db0005AUS')", -1,
                       &stmt, nullptr);
    uniqueKey = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1 &&
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))) == "pk";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return table.fieldNames();
}

// A fresh averages table has the key Datum, then Min, Med, Max and Anz for each channel in program
// order: 1 + 11 × 4 = 45 columns.
TEST_F(DemoStation, CreateAveragesKeepsAnExistingTableUnlessAnsweredYes) {
    const auto averages = home->path() / "db0005AUS.db";
    std::filesystem::remove(averages);
    ASSERT_EQ(runBatch(homeOption() + "create-averages").status, 0);
    bool uniqueKey = false;
    const auto columns = columnsOf(averages, uniqueKey);
    EXPECT_TRUE(uniqueKey);
    ASSERT_EQ(columns.size(), 45u);
    EXPECT_EQ(columns[0], "Datum");
    EXPECT_EQ(std::vector<std::string>(columns.begin() + 1, columns.begin() + 5),
              (std::vector<std::string>{"wr____Min", "wr____Med", "wr____Max", "wr____Anz"}));
    EXPECT_EQ(columns[44], "akku__Anz");

    {
        Table table;
        table.open(averages);
        table.append();
        table.setDateTime(0, makeDateTime(2023, 1, 1));
        table.setReal(table.fieldIndex("t2m___Med"), 3.5);
        table.post();
    }
    // Without --yes the tool reports the existing table on standard error, exits with 0, and
    // leaves the record in place.
    const auto asked = testing::runBatchErrors(homeOption() + "create-averages");
    EXPECT_EQ(asked.status, 0);
    EXPECT_NE(asked.out.find("Die Auswertungstabelle besteht bereits."), std::string::npos)
        << asked.out;
    {
        Table table;
        table.open(averages);
        ASSERT_EQ(table.recordCount(), 1);
        EXPECT_EQ(table.asReal("t2m___Med"), 3.5);
    }
    // With --yes the table is made again, empty.
    ASSERT_EQ(runBatch(homeOption() + "create-averages --yes").status, 0);
    Table table;
    table.open(averages);
    EXPECT_TRUE(table.isEmpty());
}

TEST(MakeDemo, WithoutAFolderIsWrongUsage) {
    // A missing folder and a non-numeric --years are both wrong usage, status 2.
    EXPECT_EQ(runBatch("make-demo").status, 2);
    EXPECT_EQ(runBatch("make-demo /tmp/x --years zehn").status, 2);
}

} // namespace
} // namespace velmo
