#include "batch_runner.h"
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

// The columns of the demo table as SQL: the time stamp and every value with one decimal, as
// the raw export writes them ("%.1f" with the decimal comma, "#NV" as -999,0).
std::string exportColumns(const std::filesystem::path& file, bool forExport) {
    const std::string columns = tableText(
        file,
        "SELECT group_concat(name, ',') FROM pragma_table_info('db0005') WHERE name <> 'Zeit'");
    std::string sql;
    std::size_t start = 0;
    const std::string names = columns.substr(0, columns.size() - 1);
    while (start <= names.size()) {
        const auto comma = names.find(',', start);
        const std::string name = names.substr(start, comma - start);
        const std::string value = "(CASE WHEN typeof(\"" + name +
                                  "\") IN ('real','integer') THEN \"" + name + "\" ELSE -999 END)";
        sql += forExport ? " || char(9) || replace(printf('%.1f', " + value + "), '.', ',')"
                         : " || '|' || printf('%.1f', " + value + ")";
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return sql;
}

// The demo station rebuilt from a delimited export of itself: a fresh station folder with the
// same sessions.ini and no raw table imports the export and holds the same records.
TEST(ImportCommand, DemoStationRebuiltFromItsDelimitedExport) {
    TempDir original;
    ASSERT_EQ(runBatch("make-demo '" + original.path().string() + "'").status, 0);
    const auto table = original / "db0005.db";
    const std::string header = tableText(
        table, "SELECT 'Datum' || char(9) || 'Zeit' || char(9) || group_concat(name, char(9)) "
               "FROM pragma_table_info('db0005') WHERE name <> 'Zeit'");
    const std::string lines =
        tableText(table, "SELECT strftime('%d.%m.%Y', Zeit) || char(9) || strftime('%H:%M', Zeit)" +
                             exportColumns(table, true) + " FROM db0005 ORDER BY Zeit");
    {
        std::ofstream out(original / "export.txt", std::ios::binary);
        out << header.substr(0, header.size() - 1) << "\r\n";
        for (std::size_t start = 0; start < lines.size();) {
            const auto end = lines.find('\n', start);
            out << lines.substr(start, end - start) << "\r\n";
            start = end + 1;
        }
    }

    TempDir rebuilt;
    std::filesystem::copy_file(original / "sessions.ini", rebuilt / "sessions.ini");
    const auto run = runBatch("--home '" + rebuilt.path().string() + "' import '" +
                              (original / "export.txt").string() + "'");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string count = tableText(table, "SELECT count(*) FROM db0005");
    EXPECT_NE(run.out.find("Importiert: " + count), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Erster Zeitstempel: 01.01.2023 00:10"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Letzter Zeitstempel: 01.01.2024 00:00"), std::string::npos) << run.out;

    const std::string expected = tableText(table, "SELECT Zeit" + exportColumns(table, false) +
                                                      " FROM db0005 ORDER BY Zeit");
    const std::string actual =
        tableText(rebuilt / "db0005.db",
                  "SELECT Zeit" + exportColumns(table, false) + " FROM db0005 ORDER BY Zeit");
    EXPECT_EQ(actual.size(), expected.size());
    EXPECT_TRUE(actual == expected);
    // The demo's whole-day gap shows in the summary.
    EXPECT_NE(run.out.find("Lücken länger als 10 Minuten: "), std::string::npos);
    EXPECT_EQ(run.out.find("Lücken länger als 10 Minuten: 0\n"), std::string::npos) << run.out;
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
