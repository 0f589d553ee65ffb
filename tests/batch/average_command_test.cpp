/*
 * Runs the batch tool's average command on the demo station. Each written day is checked against a
 * separate SQL computation over the raw table. Further tests cover a --from/--to period, rejected
 * dates, and stopping when the program has no record interval.
 */
#include "batch_runner.h"
#include "common/date_time.h"
#include "common/rounding.h"
#include "config/active_program_reader.h"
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
using testing::runBatchErrors;
using testing::TempDir;

// Every test starts on the demo station without an averages table.
class AverageCommand : public testing::DemoStationSuite {
protected:
    // The demo station is shared by the whole suite, so removing the averages table makes each
    // test start from a missing table.
    void SetUp() override { std::filesystem::remove(home->path() / "db0005AUS.db"); }
};

// What one channel's day should hold, computed by SQL over the raw records of the window
// (after the day's midnight up to the next midnight): the usable readings are numbers above
// -999 (texts such as "#NV" and empty fields are not), a maximum must exceed -998.
struct Expected {
    double min, med, max, anz;
};
// One aggregate query per channel covers the window Zeit > midnight and Zeit <= next midnight. A
// day's 144 ten-minute records therefore run from 00:10 to 00:00 of the next day.
Expected expectedDay(sqlite3* db, const std::string& code, bool precipitation, Date day) {
    const std::string min = "\"" + fieldName(code, "Min") + "\"";
    const std::string med = "\"" + fieldName(code, "Med") + "\"";
    const std::string max = "\"" + fieldName(code, "Max") + "\"";
    // typeof keeps texts such as "#NV" and NULL fields out. min, sum, count and max all ignore the
    // NULL that CASE yields for an unusable value.
    const auto usable = [](const std::string& f, const char* above) {
        return "CASE WHEN typeof(" + f + ") IN ('real','integer') AND " + f + " > " + above +
               " THEN " + f + " END";
    };
    const std::string sql = "SELECT min(" + usable(min, "-999") + "), sum(" + usable(med, "-999") +
                            "), count(" + usable(med, "-999") + "), max(" + usable(max, "-998") +
                            ") FROM db0005 WHERE Zeit > ?1 AND Zeit <= ?2";
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    const std::string from = formatIsoDateTime(atMidnight(day));
    const std::string to = formatIsoDateTime(atMidnight(day + std::chrono::days(1)));
    sqlite3_bind_text(stmt, 1, from.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, to.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(stmt);
    // A NULL aggregate means no usable reading. It falls back to 10000, 0 or -998, the same
    // starting values a DayAggregate keeps.
    const auto orElse = [&](int column, double fallback) {
        return sqlite3_column_type(stmt, column) == SQLITE_NULL
                   ? fallback
                   : sqlite3_column_double(stmt, column);
    };
    const double count = sqlite3_column_int(stmt, 2);
    Expected out{orElse(0, 10000.0), orElse(1, 0.0), orElse(3, -998.0), count};
    sqlite3_finalize(stmt);
    // This is the three-quarters rule for a 144-reading day: 109 usable readings pass and 108
    // fail. Precipitation keeps the sum, and other channels divide it by the count.
    if (count > 0.75 * 144 && count > 0) {
        out.med = roundToTenth(precipitation ? out.med : out.med / count);
    } else {
        out.min = out.med = out.max = -999.9;
    }
    return out;
}

TEST_F(AverageCommand, AveragesEveryDayOfTheDemoStation) {
    ASSERT_EQ(runBatch(homeOption() + "average").status, 0);
    const ActiveProgram program = readActiveProgram(home->path());
    Table raw;
    raw.open(home->path() / "db0005.db");
    Table averages;
    averages.open(home->path() / "db0005AUS.db");
    // Every day of 2023 but 14 March, whose records are missing.
    EXPECT_EQ(averages.recordCount(), 364);
    // The day whose raw records are missing must have no averages record, which gotoset is
    // expected to answer with -1.
    EXPECT_EQ(gotoset(averages, makeDateTime(2023, 3, 14)), -1);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((home->path() / "db0005.db").string().c_str(), &db), SQLITE_OK);
    int checked = 0;
    for (averages.first(); !averages.eof(); averages.next()) {
        const DateTime day = averages.currentKey();
        // Where both midnights have a record, the day's window is exactly the day; the last
        // record of the table (01.01.2024 00:00) is never in a window.
        if (raw.findKey(day) == false || raw.findKey(day + std::chrono::days(1)) == false ||
            day + std::chrono::days(1) == raw.keyAt(raw.recordCount())) {
            continue;
        }
        ++checked;
        for (const auto& [code, merkmal] : program.attributes) {
            const Expected e = expectedDay(db, code, merkmal.precipitationFlag == 1, dateOf(day));
            const std::string at = formatDate(dateOf(day)) + " " + code;
            EXPECT_EQ(averages.asReal(fieldName(code, "Min")), e.min) << at;
            EXPECT_DOUBLE_EQ(averages.asReal(fieldName(code, "Med")), e.med) << at;
            EXPECT_EQ(averages.asReal(fieldName(code, "Max")), e.max) << at;
            EXPECT_EQ(averages.asReal(fieldName(code, "Anz")), e.anz) << at;
        }
    }
    sqlite3_close(db);
    // More than 350 of the 364 days must actually be compared, so the skip above cannot hide a
    // general failure.
    EXPECT_GT(checked, 350);
}

TEST_F(AverageCommand, APeriodWritesItsDaysOnly) {
    // Both bounds are inclusive, so exactly the two named days are written.
    ASSERT_EQ(runBatch(homeOption() + "average --from 15.06.2023 --to 16.06.2023").status, 0);
    Table averages;
    averages.open(home->path() / "db0005AUS.db");
    ASSERT_EQ(averages.recordCount(), 2);
    EXPECT_EQ(averages.keyAt(1), makeDateTime(2023, 6, 15));
    EXPECT_EQ(averages.keyAt(2), makeDateTime(2023, 6, 16));
}

TEST_F(AverageCommand, AnInvalidDateIsWrongUsage) {
    // Exit status 2 marks wrong usage: 31 February is no date, and the ISO form is not accepted.
    // Afterwards no averages file may exist.
    EXPECT_EQ(runBatch(homeOption() + "average --from 31.02.2023").status, 2);
    EXPECT_EQ(runBatch(homeOption() + "average --to 2023-06-01").status, 2);
    EXPECT_FALSE(std::filesystem::exists(home->path() / "db0005AUS.db"));
}

TEST_F(AverageCommand, WithoutRecordIntervalItStopsBeforeWriting) {
    TempDir other;
    std::string ini = testing::readBytes(home->path() / "sessions.ini");
    // The key is removed together with its CRLF from a copy in another folder, so the shared
    // station stays intact.
    const auto at = ini.find("Mittelwertzeit=10\r\n");
    ASSERT_NE(at, std::string::npos);
    ini.erase(at, std::string("Mittelwertzeit=10\r\n").size());
    testing::writeBytes(other / "sessions.ini", ini);
    std::filesystem::copy_file(home->path() / "db0005.db", other / "db0005.db");

    const auto run = runBatchErrors("--home '" + other.path().string() + "' average");
    // A missing interval is a failure with status 1, and the message names the key.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\"Mittelwertzeit\""), std::string::npos) << run.out;
    Table averages;
    averages.open(other / "db0005AUS.db");
    // No day record may have been written before the check stopped the command.
    EXPECT_TRUE(averages.isEmpty());
}

} // namespace
} // namespace velmo
