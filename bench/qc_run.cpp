// The variability and plausibility test over a whole station, against the time the sqlite3
// shell needs to read the same raw table once.
//
//   qc_run DIR [RUNS]
//
// DIR is a station folder (sessions.ini with its QK limits and the raw table), e.g. from
// `velmoclc-batch make-demo DIR --years 10`. Each run opens the raw table and tests every
// field of every channel (all items of the check list ticked) from the first to the last
// record, writing Error.log and the protocol log of DIR exactly as the menu command does.
// Prints the median of RUNS (default 3) next to the median of the reference
// `sqlite3 FILE 'select * from T' > /dev/null` timed in the same run, and their ratio.

#include "bench_timing.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "db/table.h"
#include "qc/variabilitaetspruefung.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::secondsSince;

struct RunResult {
    double seconds = 0;
    long long records = 0;
    std::size_t fields = 0;
    int errors = 0;
};

RunResult testStation(const std::filesystem::path& home) {
    velmo::ActiveProgram program = velmo::readActiveProgram(home);
    const auto rawFile = velmo::resolveRawTablePath(home, program.rawTablePath);
    RunResult result;
    const auto start = Clock::now();
    velmo::Table raw;
    raw.open(rawFile);
    velmo::MesswertListe liste;
    liste.FuelleMesswerte(raw.fieldNames(), program.attributes);
    velmo::TLogFile protocol(velmo::protocolLogPath(home), true, 1000);
    velmo::PruefAuftrag auftrag;
    auftrag.programDirectory = home;
    auftrag.startRecord = 1;
    auftrag.endRecord = raw.recordCount();
    auftrag.items = &liste.items();
    const auto outcome = velmo::Variabilitaetspruefung(raw, auftrag, protocol);
    result.seconds = secondsSince(start);
    result.records = raw.recordCount();
    result.fields = liste.items().size();
    result.errors = outcome.errorCount;
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qc_run DIR [RUNS]\n");
        return 2;
    }
    const std::filesystem::path home = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const auto rawFile =
        velmo::resolveRawTablePath(home, velmo::readActiveProgram(home).rawTablePath);
    const std::string reference = bench::sqliteSelectAll(rawFile.string(), rawFile.stem().string());

    RunResult last;
    const auto [ref, run] = bench::timeAgainstShell(reference, runs, [&] {
        last = testStation(home);
        return last.seconds;
    });
    std::printf("raw records            %lld\n", last.records);
    std::printf("fields ticked          %zu\n", last.fields);
    std::printf("errors found           %d\n", last.errors);
    std::printf("sqlite3 select *       %.3f s (median of %d)\n", ref, runs);
    std::printf("quality-control test   %.3f s (median of %d)\n", run, runs);
    std::printf("ratio test / reference %.2f\n", run / ref);
    return 0;
}
