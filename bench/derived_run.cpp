// The whole derived-values run over a large station, against the time the sqlite3 shell needs
// to read the station's raw table once.
//
//   scripts/bench.sh derived_run [RUNS]      (derived_run STATION_DIR [RUNS])
//
// The station is a generated one (make-demo --years 10) with its daily averages; when its
// averages table is missing or empty, the averaging run fills it first (once; the table stays).
// Each timed run starts as a first run does: no sun-position files and no derived columns
// (restored from a copy of the averages table without them). Measures (median of RUNS, default
// 3) opening both tables and the run, and the reference `sqlite3 FILE 'select * from T' >
// /dev/null` in the same run; prints both and their ratio, and the time of a second run over
// the same data (files there, nothing to write).

#include "averaging/auswertung.h"
#include "averaging/averages_table.h"
#include "bench_timing.h"
#include "common/interaction.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "db/table.h"
#include "derived/zusatzwerte.h"

#include <cstdio>
#include <filesystem>
#include <sqlite3.h>
#include <string>

namespace {

using bench::Clock;
using bench::secondsSince;
namespace fs = std::filesystem;

// Answers every message with OK and notes it, so the benchmark can tell a stopped run.
class QuietInteraction : public velmo::Interaction {
public:
    velmo::MessageButton showMessage(std::string_view text, velmo::MessageIcon,
                                     velmo::MessageButtons) override {
        last = std::string(text);
        return velmo::ButtonOk;
    }
    void beginProgress(std::string_view, long long) override {}
    void setProgress(long long, std::string_view) override {}
    void endProgress() override {}
    bool cancelRequested() override { return false; }
    std::string last;
};

void execSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "");
        std::exit(1);
    }
    sqlite3_close(db);
}

bool isDerivedColumn(const std::string& name) {
    return name == "SA" || name == "SU" || name == "TL" || name == "SD" || name == "PE_V" ||
           name == "PE_W" || name.rfind("PE_H_", 0) == 0;
}

// The averages table of the station (averaged first when it has no days), copied to
// `pristine` without derived columns.
void preparePristine(velmo::ActiveProgram& program, const fs::path& rawFile,
                     const fs::path& averagesFile, const fs::path& pristine) {
    QuietInteraction quiet;
    velmo::Table raw;
    raw.open(rawFile);
    velmo::Table averages;
    if (!velmo::Table::exists(averagesFile)) {
        velmo::Auswertunganlegen(program, rawFile, averages, quiet);
    }
    averages.open(averagesFile);
    if (averages.isEmpty()) {
        std::fprintf(stderr, "averaging the station first ...\n");
        program.averagesTablePath = averagesFile.string();
        velmo::Auswertung(raw, averages, program, velmo::dateOf(raw.keyAt(1)),
                          velmo::dateOf(raw.keyAt(raw.recordCount())), quiet);
    }
    const auto names = averages.fieldNames();
    const std::string table = averages.tableName();
    averages.close();
    fs::copy_file(averagesFile, pristine, fs::copy_options::overwrite_existing);
    for (const std::string& name : names) {
        if (isDerivedColumn(name)) {
            execSql(pristine, "ALTER TABLE \"" + table + "\" DROP COLUMN \"" + name + "\"");
        }
    }
}

void removeSunFiles(const fs::path& station) {
    for (const auto& entry : fs::directory_iterator(station)) {
        if (entry.path().extension() == ".dat") {
            fs::remove(entry.path());
        }
    }
}

double derivedRun(const fs::path& station, const fs::path& rawFile, const fs::path& averagesFile,
                  std::string& lastMessage) {
    QuietInteraction quiet;
    const auto start = Clock::now();
    velmo::Table raw;
    raw.open(rawFile);
    velmo::Table averages;
    averages.open(averagesFile);
    const auto end = velmo::derived::Zusatzwerteberechnung(raw, averages, station, quiet);
    const double seconds = secondsSince(start);
    if (end != velmo::derived::DerivedRunEnd::Completed) {
        std::fprintf(stderr, "the run stopped: %s\n", quiet.last.c_str());
        std::exit(1);
    }
    lastMessage = quiet.last;
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: derived_run STATIONSVERZEICHNIS [LAEUFE]\n");
        return 2;
    }
    const fs::path station = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    velmo::ActiveProgram program = velmo::readActiveProgram(station);
    const fs::path rawFile = velmo::resolveRawTablePath(station, program.rawTablePath);
    const fs::path averagesFile = velmo::averagesTablePath(rawFile);
    const fs::path pristine = averagesFile.string() + ".pristine";
    preparePristine(program, rawFile, averagesFile, pristine);

    long long records = 0;
    long long days = 0;
    std::string tableName;
    {
        velmo::Table raw;
        raw.open(rawFile);
        records = raw.recordCount();
        tableName = raw.tableName();
        velmo::Table averages;
        averages.open(pristine.string().c_str());
        days = averages.recordCount();
    }
    const std::string reference = bench::sqliteSelectAll(rawFile.string(), tableName);

    std::string message;
    const auto [sqliteSeconds, runSeconds] = bench::timeAgainstShell(reference, runs, [&] {
        // Every measured run starts without sun files, on the averages as they were.
        removeSunFiles(station);
        fs::copy_file(pristine, averagesFile, fs::copy_options::overwrite_existing);
        return derivedRun(station, rawFile, averagesFile, message);
    });
    const double secondRun = derivedRun(station, rawFile, averagesFile, message);
    fs::remove(pristine);

    const double ratio = runSeconds / sqliteSeconds;
    std::printf("raw records:             %lld\n", records);
    std::printf("averages days:           %lld\n", days);
    std::printf("sqlite3 select * :       %.3f s\n", sqliteSeconds);
    std::printf("derived run (first):     %.3f s\n", runSeconds);
    std::printf("ratio:                   %.3f (target <= 1) %s\n", ratio,
                ratio <= 1.0 ? "OK" : "NOT REACHED");
    std::printf("derived run (second):    %.3f s\n", secondRun);
    std::printf("closing message:         %s\n", message.c_str());
    return ratio <= 1.0 ? 0 : 1;
}
