// The raw export of every column of a large raw table, against the sqlite3 shell writing the
// same table as tab-separated text.
//
//   raw_export DIR [RUNS]
//
// DIR is a station folder (sessions.ini and its raw table), e.g. from
// `scripts/bench.sh raw_export`. Measures (median of RUNS, default 3) the export as
// "Rohdatentabelle..." writes it with every box ticked and the period "Gesamte Datenbank": the view
// query opened, every row written with its time stamp and every value as "%.1f" with ",". The
// reference is `sqlite3 -separator TAB FILE 'select * from T' > out.txt`, timed in the same run.
// Prints both and their ratio; the target is a ratio of at most 1.

#include "bench_timing.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "export/ansicht.h"
#include "export/export_run.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::secondsSince;

double exportAll(const std::string& file, const std::filesystem::path& out) {
    const auto start = Clock::now();
    velmo::Table raw;
    raw.open(file);
    velmo::Ansicht view(velmo::ViewTable::Raw, raw, {});
    view.Button3Click();
    velmo::ViewQuery query;
    view.apply(raw, query);
    velmo::exportRawFile(query, velmo::DatumZeitLayout::EineSpalte, out);
    return secondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: raw_export STATIONSORDNER [LAEUFE]\n");
        return 2;
    }
    const std::string file =
        velmo::resolveRawTablePath(argv[1], velmo::readActiveProgram(argv[1]).rawTablePath)
            .string();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    const std::filesystem::path ours = folder / "bench-export.ASC";
    const std::filesystem::path theirs = folder / "bench-sqlite.txt";
    std::string tableName;
    long long records = 0;
    int columns = 0;
    {
        velmo::Table table;
        table.open(file);
        tableName = table.tableName();
        records = table.recordCount();
        columns = table.fieldCount();
    }
    const std::string reference = bench::sqliteSelectAll(
        file, tableName, "'" + theirs.string() + "'", "-separator \"$(printf '\\t')\"");

    const auto [sqliteSeconds, exportSeconds] =
        bench::timeAgainstShell(reference, runs, [&] { return exportAll(file, ours); });
    const double ratio = exportSeconds / sqliteSeconds;
    std::printf("records x columns:   %lld x %d\n", records, columns);
    std::printf("sqlite3 -separator TAB select * : %.3f s (%lld bytes)\n", sqliteSeconds,
                static_cast<long long>(std::filesystem::file_size(theirs)));
    std::printf("raw export, all columns:         %.3f s (%lld bytes)\n", exportSeconds,
                static_cast<long long>(std::filesystem::file_size(ours)));
    std::printf("ratio:               %.3f (target <= 1) %s\n", ratio,
                ratio <= 1.0 ? "OK" : "NOT REACHED");
    std::filesystem::remove(ours);
    std::filesystem::remove(theirs);
    return ratio <= 1.0 ? 0 : 1;
}
