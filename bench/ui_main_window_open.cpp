// How long the main window needs to come up and show its first rows, on a large station
// against a one-day station made from the same table, measured in the same run.
//
//   ui_main_window_open STATION_DIR [RUNS]
//
// STATION_DIR holds sessions.ini and the raw table (e.g. 10 years of 10-minute records). The
// one-day station is a copy of its first 145 records in a temporary folder. Each run builds
// the main window, runs its start-up, shows it and paints the grid (median of RUNS, default 5).

#include "bench_timing.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::secondsSince;
using bench::timeShell;

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error);
        std::exit(1);
    }
}

// The one-day station: sessions.ini and the raw table's schema with its first 145 records.
void makeOneDayStation(const std::filesystem::path& big, const std::filesystem::path& small) {
    std::filesystem::create_directories(small);
    std::filesystem::copy_file(big / "sessions.ini", small / "sessions.ini",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(small / "db0005.db");
    std::filesystem::remove(small / "db0005AUS.db");
    sqlite3* db = nullptr;
    sqlite3_open((small / "db0005.db").c_str(), &db);
    exec(db, "attach '" + (big / "db0005.db").string() + "' as big");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "select sql from big.sqlite_master where name = 'db0005'", -1,
                       &statement, nullptr);
    sqlite3_step(statement);
    const std::string schema = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    exec(db, schema);
    exec(db, "insert into main.db0005 select * from big.db0005 order by Zeit limit 145");
    exec(db, "detach big");
    sqlite3_close(db);
}

double openOnce(const std::filesystem::path& station) {
    const auto start = Clock::now();
    {
        velmo::ui::TMainForm window(station);
        if (!window.FormCreate()) {
            std::fprintf(stderr, "start-up failed on %s\n", station.c_str());
            std::exit(1);
        }
        window.resize(1024, 640);
        window.show();
        window.grab(); // paints the grid with its first rows
        QApplication::processEvents();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: ui_main_window_open STATIONSORDNER [LAEUFE]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::filesystem::path big = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const auto small = std::filesystem::temp_directory_path() / "velmo-bench-one-day";
    makeOneDayStation(big, small);

    // First starts create the averages tables; they are not measured.
    openOnce(big);
    openOnce(small);
    std::vector<double> bigTimes;
    std::vector<double> smallTimes;
    for (int run = 0; run < runs; ++run) {
        smallTimes.push_back(openOnce(small));
        bigTimes.push_back(openOnce(big));
    }
    const double b = median(bigTimes);
    const double s = median(smallTimes);
    std::printf("one-day station:  %.3f s\nlarge station:    %.3f s\nratio:            %.2f "
                "(target <= 2)\n",
                s, b, b / s);
    std::filesystem::remove_all(small);
    return b / s <= 2.0 ? 0 : 1;
}
