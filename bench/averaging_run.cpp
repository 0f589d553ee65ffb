// The averaging run over a whole station, against the time the sqlite3 shell needs to read the
// same raw table once.
//
//   averaging_run DIR [RUNS]
//
// DIR is a station folder (sessions.ini and its raw table), e.g. from
// `velmoclc-batch make-demo DIR --years 10`. Each run creates the averages table anew, opens
// both tables and averages the whole period (first to last raw date) exactly as the menu
// command does. Prints the median of RUNS (default 3) next to the median of the reference
// `sqlite3 FILE 'select * from T' > /dev/null` timed in the same run, their ratio, and the
// memory: resident size before opening, after opening (the record-number index of the raw
// table) and the peak.

#include "averaging/auswertung.h"
#include "averaging/averages_table.h"
#include "bench_timing.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "db/table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::secondsSince;

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stol(line.substr(key.size() + 1));
        }
    }
    return -1;
}

// Answers every question with yes (the averages table is created anew) and stays silent.
class QuietInteraction : public velmo::Interaction {
public:
    velmo::MessageButton showMessage(std::string_view text, velmo::MessageIcon,
                                     velmo::MessageButtons buttons) override {
        if (!(buttons & velmo::ButtonYes)) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        }
        return (buttons & velmo::ButtonYes) ? velmo::ButtonYes : velmo::ButtonOk;
    }
    void beginProgress(std::string_view, long long) override {}
    void setProgress(long long, std::string_view) override {}
    void endProgress() override {}
    bool cancelRequested() override { return false; }
};

struct RunResult {
    double seconds = 0;
    long long records = 0;
    long long days = 0;
    long rssOpenKb = 0;
};

RunResult averageStation(const std::filesystem::path& home) {
    QuietInteraction interaction;
    velmo::ActiveProgram program = velmo::readActiveProgram(home);
    const auto rawFile = velmo::resolveRawTablePath(home, program.rawTablePath);
    velmo::Table averages;
    velmo::Auswertunganlegen(program, rawFile, averages, interaction);

    RunResult result;
    const auto start = Clock::now();
    velmo::Table raw;
    raw.open(rawFile);
    averages.open(program.averagesTablePath);
    result.rssOpenKb = statusKilobytes("VmRSS");
    result.records = raw.recordCount();
    velmo::Auswertung(raw, averages, program, velmo::dateOf(raw.keyAt(1)),
                      velmo::dateOf(raw.keyAt(raw.recordCount())), interaction);
    result.seconds = secondsSince(start);
    result.days = averages.recordCount();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: averaging_run DIR [RUNS]\n");
        return 2;
    }
    const std::filesystem::path home = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const auto rawFile =
        velmo::resolveRawTablePath(home, velmo::readActiveProgram(home).rawTablePath);
    const std::string reference = bench::sqliteSelectAll(rawFile.string(), rawFile.stem().string());

    const long rssStartKb = statusKilobytes("VmRSS");
    RunResult last;
    const auto [ref, run] = bench::timeAgainstShell(reference, runs, [&] {
        last = averageStation(home);
        return last.seconds;
    });
    const long indexKb = static_cast<long>(last.records * 16 / 1024);
    std::printf("raw records            %lld\n", last.records);
    std::printf("averages records       %lld\n", last.days);
    std::printf("sqlite3 select *       %.3f s (median of %d)\n", ref, runs);
    std::printf("averaging run          %.3f s (median of %d)\n", run, runs);
    std::printf("ratio run / reference  %.2f\n", run / ref);
    std::printf("resident at start      %ld kB\n", rssStartKb);
    std::printf("resident after open    %ld kB (record-number index %ld kB)\n", last.rssOpenKb,
                indexKb);
    std::printf("peak resident          %ld kB\n", statusKilobytes("VmHWM"));
    return 0;
}
