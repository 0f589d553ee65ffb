#include "batch_runner.h"
#include "support/golden_file.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace velmo {
namespace {

using testing::runBatch;
using testing::runBatchErrors;
using testing::TempDir;

// Every record of a raw table as text, rounded to what a delimited export holds.
std::string tableText(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    std::string text;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* line = sqlite3_column_text(stmt, 0);
        text += line ? reinterpret_cast<const char*>(line) : "";
        text += '\n';
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return text;
}

// The demo station rebuilt from a delimited export of itself: the raw export (both layouts)
// imported into a fresh station folder with the same sessions.ini and no raw table holds the
// same records, so that exporting the rebuilt station gives the same file byte for byte.
TEST(ImportCommand, DemoStationRebuiltFromItsRawExport) {
    TempDir original;
    ASSERT_EQ(runBatch("make-demo '" + original.path().string() + "'").status, 0);
    const std::string count = tableText(original / "db0005.db", "SELECT count(*) FROM db0005");
    for (const std::string layout : {"one", "separate"}) {
        const auto exportTo = [&](const std::filesystem::path& home,
                                  const std::filesystem::path& file) {
            const auto run = runBatch("--home '" + home.string() + "' export-raw --out '" +
                                      file.string() + "' --layout " + layout);
            ASSERT_EQ(run.status, 0) << run.out;
        };
        const auto exported = original / ("export-" + layout + ".txt");
        exportTo(original.path(), exported);

        TempDir rebuilt;
        std::filesystem::copy_file(original / "sessions.ini", rebuilt / "sessions.ini");
        const auto run =
            runBatch("--home '" + rebuilt.path().string() + "' import '" + exported.string() + "'");
        ASSERT_EQ(run.status, 0) << layout << ": " << run.out;
        EXPECT_NE(run.out.find("Importiert: " + count), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Erster Zeitstempel: 01.01.2023 00:10"), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("Letzter Zeitstempel: 01.01.2024 00:00"), std::string::npos)
            << run.out;
        // The demo's gaps show in the summary.
        EXPECT_EQ(run.out.find("Lücken länger als 10 Minuten: 0\n"), std::string::npos) << run.out;

        const auto again = rebuilt / "again.txt";
        exportTo(rebuilt.path(), again);
        EXPECT_TRUE(testing::sameBytes(testing::readBytes(again), testing::readBytes(exported)))
            << layout;
    }
}

TEST(ImportCommand, OptionsAndFailures) {
    TempDir home;
    ASSERT_EQ(runBatch("make-demo '" + home.path().string() + "'").status, 0);
    const std::string prefix = "--home '" + home.path().string() + "' import ";
    {
        std::ofstream out(home / "toa5.dat", std::ios::binary);
        out << "\"TOA5\",\"x\"\r\n\"TIMESTAMP\",\"RECORD\",\"AirT_Avg\"\r\n\"TS\",\"RN\",\"C\"\r\n"
               "\"\",\"\",\"Avg\"\r\n\"2023-01-01 00:10:00\",1,5.5\r\n\"2030-01-01 "
               "00:10:00\",2,NAN\r\n";
    }
    const std::string file = "'" + (home / "toa5.dat").string() + "'";
    // Usage errors: no file, an unknown choice.
    EXPECT_EQ(runBatch(prefix).status, 2);
    EXPECT_EQ(runBatch(prefix + file + " --on-duplicate keep").status, 2);
    EXPECT_EQ(runBatch(prefix + file + " --format xls").status, 2);
    // The column maps to nothing without --map.
    EXPECT_EQ(runBatch(prefix + file).status, 1);
    // Dry run: one new record, one already there.
    auto run = runBatch(prefix + file + " --map AirT_Avg=t2m___Med --dry-run");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Neu: 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Zeitstempel schon vorhanden: 1\n"), std::string::npos) << run.out;
    // Mode fail: exit 1 with the file and line on standard error.
    run = runBatchErrors(prefix + file + " --map AirT_Avg=t2m___Med --on-duplicate fail");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("toa5.dat, Zeile 5"), std::string::npos) << run.out;
    // Replace writes the value of 00:10 and adds the record of 2030.
    run = runBatch(prefix + file + " --map AirT_Avg=t2m___Med --on-duplicate replace");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(tableText(home / "db0005.db",
                        "SELECT t2m___Med FROM db0005 WHERE Zeit IN ('2023-01-01 00:10:00', "
                        "'2030-01-01 00:10:00') ORDER BY Zeit"),
              "5.5\n-999.0\n");
}

} // namespace
} // namespace velmo
