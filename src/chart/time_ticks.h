#pragma once

#include "chart/screen_reduction.h"

#include <string>
#include <vector>

namespace velmo {

struct TimeTick {
    double t; // seconds, as `ChartData::times`
    std::string label;
};

// Ticks of a time axis at round times (10 minutes up to 10 years apart), as many as fit in
// `maxTicks`: labels "dd.mm.yyyy", with " hh:nn" added when ticks are less than a day apart.
// Month and year ticks fall on the first of the month.
std::vector<TimeTick> timeTicks(TimeRange range, int maxTicks);

} // namespace velmo
