// Opening and positioning a large raw table, against the time the sqlite3 shell needs to read
// the same table once.
//
//   db_navigation DIR [RUNS]
//
// DIR is a station folder (sessions.ini and its raw table), e.g. from
// `velmoclc-batch make-demo DIR --years 10`.
//
// Measures (median of RUNS, default 5): open the table, move to the last record, to a record
// in the middle, back to the first, and find a date, reading a value at each stop. The
// reference is `sqlite3 FILE 'select * from T' > /dev/null`, timed in the same run. Prints
// both, their ratio, and the time of a full walk over every record as the averaging does it.

#include "bench_timing.h"
#include "common/date_time.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "db/navigation.h"
#include "db/table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::secondsSince;

double sink = 0; // keeps the values read from being optimised away

double navigate(const std::string& file, long long& records) {
    const auto start = Clock::now();
    velmo::Table table;
    table.open(file);
    const int field = table.fieldCount() / 2;
    table.last();
    sink += table.asReal(field);
    table.setRecordNumber(table.recordCount() / 2);
    sink += table.asReal(field);
    const velmo::DateTime middle = table.currentKey();
    table.first();
    sink += table.asReal(field);
    const velmo::DateTime day = velmo::atMidnight(velmo::dateOf(middle) + std::chrono::days(17));
    sink += static_cast<double>(velmo::gotodate(table, day));
    sink += table.asReal(field);
    records = table.recordCount();
    return secondsSince(start);
}

double walk(const std::string& file) {
    const auto start = Clock::now();
    velmo::Table table;
    table.open(file);
    const int field = table.fieldIndex(table.fieldName(2));
    for (table.first(); !table.eof(); table.next()) {
        sink += table.asReal(field);
    }
    return secondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: db_navigation STATIONSORDNER [LAEUFE]\n");
        return 2;
    }
    const std::string file =
        velmo::resolveRawTablePath(argv[1], velmo::readActiveProgram(argv[1]).rawTablePath)
            .string();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::string tableName;
    {
        velmo::Table table;
        table.open(file);
        tableName = table.tableName();
    }
    const std::string reference = bench::sqliteSelectAll(file, tableName);

    long long records = 0;
    const auto [sqliteSeconds, navigationSeconds] =
        bench::timeAgainstShell(reference, runs, [&] { return navigate(file, records); });
    const double walkSeconds = walk(file);
    const double ratio = navigationSeconds / sqliteSeconds;
    std::printf("records:                 %lld\n", records);
    std::printf("sqlite3 select * :       %.3f s\n", sqliteSeconds);
    std::printf("open+last+middle+first+find: %.3f s\n", navigationSeconds);
    std::printf("ratio:                   %.4f (target < 0.1) %s\n", ratio,
                ratio < 0.1 ? "OK" : "NOT REACHED");
    std::printf("full walk, one value per record: %.3f s\n", walkSeconds);
    return sink == 0.123456 ? 3 : (ratio < 0.1 ? 0 : 1);
}
