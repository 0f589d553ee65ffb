/*
 * Finds the gaps in an ascending list of record time stamps. Each step between neighbours longer
 * than one interval becomes a gap, with the count of interval records that fit strictly inside it.
 */
#include "importing/import_gaps.h"

namespace velmo {

std::vector<ImportGap> findGaps(const std::vector<std::int64_t>& stampsSeconds,
                                int intervalMinutes) {
    std::vector<ImportGap> gaps;
    if (intervalMinutes <= 0) {
        return gaps;
    }
    const std::int64_t interval = std::int64_t{intervalMinutes} * 60;
    for (std::size_t i = 1; i < stampsSeconds.size(); ++i) {
        const std::int64_t distance = stampsSeconds[i] - stampsSeconds[i - 1];
        if (distance > interval) {
            // Records of the interval that would fall strictly between the two stamps.
            const long long missing = (distance - 1) / interval;
            gaps.push_back({DateTime(std::chrono::seconds(stampsSeconds[i - 1])),
                            DateTime(std::chrono::seconds(stampsSeconds[i])), missing});
        }
    }
    return gaps;
}

} // namespace velmo
