#pragma once

#include "common/date_time.h"

#include <cstdint>
#include <vector>

namespace velmo {

// A stretch without records longer than one record interval: the last record before it, the
// first one after it and how many records of the interval are missing between them.
struct ImportGap {
    DateTime before;
    DateTime after;
    long long missingRecords = 0;
};

// The gaps between consecutive time stamps (seconds since 1970, ascending, no repeats) that
// are longer than the interval. No interval (0 or less): no gaps.
std::vector<ImportGap> findGaps(const std::vector<std::int64_t>& stampsSeconds,
                                int intervalMinutes);

} // namespace velmo
