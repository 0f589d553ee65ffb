#include "averaging/day_aggregate.h"

#include "common/rounding.h"
#include "db/missing_values.h"

namespace velmo {

namespace {

// Share of the expected readings that a day must exceed to be complete.
constexpr double kCompleteShare = 0.75;
constexpr double kMinutesPerDay = 1440.0;
// The mean before it is computed; every path below replaces it.
constexpr double kMeanStart = -999.0;

} // namespace

void DayAggregate::add(double med, double min, double max) {
    if (max > highestMaximum) {
        highestMaximum = max;
    }
    if (min < lowestMinimum && min > kMissingReading) {
        lowestMinimum = min;
    }
    if (med > kMissingReading) {
        sum += med;
        ++count;
    }
}

int expectedReadingsPerDay(int recordIntervalMinutes) {
    return static_cast<int>(roundHalfEven(kMinutesPerDay / recordIntervalMinutes));
}

bool isCompleteDay(std::int32_t count, int expectedReadings) {
    return count > kCompleteShare * expectedReadings;
}

DayAverages finishDay(const DayAggregate& day, bool precipitation, int expectedReadings) {
    DayAverages out{day.lowestMinimum, kMeanStart, day.highestMaximum, day.count};
    const bool complete = isCompleteDay(day.count, expectedReadings);
    if (precipitation ? complete : (day.count != 0 && complete)) {
        out.med = precipitation ? day.sum : day.sum / day.count;
    } else {
        out.min = out.med = out.max = kMissingAverage;
    }
    out.med = roundToTenth(out.med);
    return out;
}

} // namespace velmo
