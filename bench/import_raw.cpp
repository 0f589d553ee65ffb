// Import of a delimited file of a whole station into a new raw table, against the sqlite3
// shell's `.import` of the same file into a table of the same columns.
//
//   import_raw DIR [RUNS]
//
// DIR is a station folder, e.g. from `velmoclc-batch make-demo DIR --years 10`. The delimited
// file DIR/bench-import.csv (header line, comma-separated, ISO time stamps, "#NV" where the
// table holds it) is written once with the sqlite3 shell from the station's raw table. Each run
// imports it into a fresh station folder holding only DIR's sessions.ini (the import creates
// the raw table) and then runs `sqlite3 ref.db "CREATE TABLE ..." ".import --csv --skip 1 ..."`
// with the CREATE statement of DIR's raw table. Prints the medians of RUNS (default 3) and
// their ratio.

#include "bench_timing.h"
#include "common/interaction.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "importing/raw_import.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::secondsSince;

void run(const std::string& command) {
    bench::timeShell(command);
}

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// The CREATE statement of the raw table, for a reference table of the same columns.
std::string createStatement(const std::filesystem::path& rawFile) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(rawFile.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table'", -1, &stmt,
                       nullptr);
    std::string sql;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return sql;
}

class QuietInteraction : public velmo::Interaction {
public:
    velmo::MessageButton showMessage(std::string_view, velmo::MessageIcon,
                                     velmo::MessageButtons) override {
        return velmo::ButtonOk;
    }
    void beginProgress(std::string_view, long long) override {}
    void setProgress(long long, std::string_view) override {}
    void endProgress() override {}
    bool cancelRequested() override { return false; }
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: import_raw DIR [RUNS]\n");
        return 2;
    }
    const std::filesystem::path home = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const velmo::ActiveProgram program = velmo::readActiveProgram(home);
    const auto rawFile = velmo::resolveRawTablePath(home, program.rawTablePath);
    const auto csv = home / "bench-import.csv";
    if (!std::filesystem::exists(csv)) {
        run("sqlite3 -csv -header " + quoted(rawFile) + " 'SELECT * FROM " +
            rawFile.stem().string() + " ORDER BY Zeit' > " + quoted(csv));
    }
    const std::string create = createStatement(rawFile);
    const auto work = home / "bench-import";

    std::vector<double> ours;
    std::vector<double> shell;
    long long records = 0;
    for (int i = 0; i < runs; ++i) {
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        std::filesystem::copy_file(home / "sessions.ini", work / "sessions.ini");
        QuietInteraction interaction;
        auto start = Clock::now();
        const auto summary = velmo::importRawFiles(work, {csv}, {}, interaction);
        ours.push_back(secondsSince(start));
        records = summary.added;

        const auto reference = work / "ref.db";
        shell.push_back(bench::timeShell("sqlite3 " + quoted(reference) + " \"" + create +
                                         "\" \".import --csv --skip 1 " + csv.string() + " " +
                                         rawFile.stem().string() + "\""));
    }
    std::filesystem::remove_all(work);
    const double oursSeconds = median(ours);
    const double shellSeconds = median(shell);
    std::printf("records imported:          %lld\n", records);
    std::printf("import (median of %d):      %.3f s\n", runs, oursSeconds);
    std::printf("sqlite3 .import (median):  %.3f s\n", shellSeconds);
    std::printf("ratio import / .import:    %.2f (target <= 1)\n", oursSeconds / shellSeconds);
    return 0;
}
