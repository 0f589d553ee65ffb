#pragma once

#include "common/date_time.h"

#include <chrono>
#include <cmath>

namespace velmo {

// The time axis of a chart counts seconds since 01.01.1970 00:00 as a double: the key's date
// and time as they stand, without a time zone. Whole seconds are exact far beyond any station.
inline double chartSeconds(DateTime value) {
    return static_cast<double>(value.time_since_epoch().count());
}

// The date and time of a point of the time axis, to the whole second below.
inline DateTime chartDateTime(double seconds) {
    return DateTime(std::chrono::seconds(static_cast<long long>(std::floor(seconds))));
}

} // namespace velmo
