#pragma once

// Timing helpers shared by the benchmarks: wall time, median of runs, and the time of a shell
// command (the sqlite3 reference every benchmark is measured against in the same run).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs a shell command and answers its wall time in seconds; exits on failure.
inline double timeShell(const std::string& command) {
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
    return secondsSince(start);
}

// The reference command: the sqlite3 shell reading every record of a table once, e.g.
// sqlite3 'FILE' 'select * from "T"' > /dev/null.
inline std::string sqliteSelectAll(const std::string& file, const std::string& table,
                                   const std::string& destination = "/dev/null",
                                   const std::string& options = "") {
    return "sqlite3 " + options + (options.empty() ? "" : " ") + "'" + file +
           "' 'select * from \"" + table + "\"' > " + destination;
}

// The medians of a reference command and of a run, timed alternately `runs` times each after
// one reference run that brings the files into the page cache for both. `run` answers the
// seconds of its own measured part.
struct Medians {
    double reference = 0.0;
    double run = 0.0;
};

template <class Run> Medians timeAgainstShell(const std::string& reference, int runs, Run run) {
    timeShell(reference);
    std::vector<double> referenceTimes;
    std::vector<double> runTimes;
    for (int i = 0; i < runs; ++i) {
        referenceTimes.push_back(timeShell(reference));
        runTimes.push_back(run());
    }
    return {median(referenceTimes), median(runTimes)};
}

} // namespace bench
