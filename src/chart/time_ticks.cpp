#include "chart/time_ticks.h"

#include "chart/chart_time.h"
#include "common/date_time.h"

#include <array>
#include <chrono>
#include <cmath>

namespace velmo {

namespace {

constexpr long kMinute = 60;
constexpr long kHour = 60 * kMinute;
constexpr long kDay = 24 * kHour;

// A tick distance: a number of seconds below a month, else a number of months.
struct TickStep {
    long seconds;
    int months;
};

constexpr std::array<TickStep, 20> kSteps = {{
    {10 * kMinute, 0},
    {30 * kMinute, 0},
    {kHour, 0},
    {3 * kHour, 0},
    {6 * kHour, 0},
    {12 * kHour, 0},
    {kDay, 0},
    {2 * kDay, 0},
    {7 * kDay, 0},
    {14 * kDay, 0},
    {0, 1},
    {0, 2},
    {0, 3},
    {0, 6},
    {0, 12},
    {0, 24},
    {0, 60},
    {0, 120},
    {0, 240},
    {0, 600},
}};

constexpr double kAverageMonth = 30.44 * kDay;

double lengthOf(const TickStep& step) {
    return step.months > 0 ? step.months * kAverageMonth : static_cast<double>(step.seconds);
}

std::string labelOf(DateTime value, bool withClock) {
    return withClock ? formatDateTime(value) : formatDate(dateOf(value));
}

} // namespace

std::vector<TimeTick> timeTicks(TimeRange range, int maxTicks) {
    std::vector<TimeTick> ticks;
    if (!(range.to > range.from) || maxTicks < 1) {
        return ticks;
    }
    const double span = range.to - range.from;
    const TickStep* step = &kSteps.back();
    for (const TickStep& candidate : kSteps) {
        if (span / lengthOf(candidate) <= maxTicks) {
            step = &candidate;
            break;
        }
    }
    const bool withClock = step->months == 0 && step->seconds < kDay;
    if (step->months == 0) {
        // Whole multiples of the step from midnight of 01.01.1970 (no time zone).
        const auto every = static_cast<double>(step->seconds);
        for (auto k = static_cast<long long>(std::ceil(range.from / every));
             static_cast<double>(k) * every <= range.to; ++k) {
            const double t = static_cast<double>(k) * every;
            ticks.push_back({t, labelOf(chartDateTime(t), withClock)});
        }
        return ticks;
    }
    // The first of a month whose number (counted from January of year 0) is a multiple of the
    // step, so yearly ticks fall on 1 January and quarterly ones on the quarters.
    const std::chrono::year_month_day start(dateOf(chartDateTime(range.from)));
    long month = static_cast<long>(static_cast<int>(start.year())) * 12 +
                 static_cast<long>(unsigned(start.month())) - 1;
    month = (month + step->months - 1) / step->months * step->months;
    for (;; month += step->months) {
        const Date first =
            makeDate(static_cast<int>(month / 12), static_cast<unsigned>(month % 12) + 1, 1);
        const double t = chartSeconds(atMidnight(first));
        if (t > range.to) {
            break;
        }
        if (t >= range.from) {
            ticks.push_back({t, labelOf(atMidnight(first), false)});
        }
    }
    return ticks;
}

} // namespace velmo
