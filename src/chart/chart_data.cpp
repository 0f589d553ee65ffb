/*
 * Reads an opened view query into memory as ChartData and derives the values the drawing needs
 * from it. loadChartData turns key field 0 of each row into seconds through chartSeconds and each
 * later field into a double through chartValue. usualStep then takes the median step of the times,
 * and fullRange gives the span to draw.
 */
#include "chart/chart_data.h"

#include "chart/chart_time.h"
#include "db/missing_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmo {

namespace {

// NaN marks a missing value, so drawing and readout can test for it with isnan.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// Enough rows to find the usual step even behind a few gaps.
constexpr std::size_t kStepSample = 1000;

// "hh:mm:ss" as hours, or nothing.
std::optional<double> clockHours(const std::string& text) {
    // Accepts exactly "hh:mm:ss": two digits at each of offsets 0, 3 and 6.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') {
        return std::nullopt;
    }
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const char a = text[static_cast<std::size_t>(i * 3)];
        const char b = text[static_cast<std::size_t>(i * 3 + 1)];
        if (a < '0' || a > '9' || b < '0' || b > '9') {
            return std::nullopt;
        }
        parts[i] = (a - '0') * 10 + (b - '0');
    }
    // For example, "06:45:36" gives 6 + 45/60 + 36/3600 = 6.76 hours.
    return parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
}

} // namespace

double chartValue(const FieldValue& value) {
    // Clock texts are tried first. Any other value goes through realOf.
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (auto hours = clockHours(*text)) {
            return *hours;
        }
    }
    const std::optional<double> number = realOf(value);
    // No number, a missing reading and an infinite value all become NaN.
    if (!number || isMissingReading(*number) || !std::isfinite(*number)) {
        return kNoValue;
    }
    return *number;
}

double usualStep(const std::vector<double>& times) {
    std::vector<double> steps;
    // Only rising steps count, so repeated and backward times are skipped. Sampling stops after
    // 1000 steps.
    for (std::size_t i = 1; i < times.size() && steps.size() < kStepSample; ++i) {
        if (times[i] > times[i - 1]) {
            steps.push_back(times[i] - times[i - 1]);
        }
    }
    if (steps.empty()) {
        return 0.0;
    }
    // For an even count this is the upper middle: steps {600, 600, 1200, 3600} give 1200. For
    // {600, 600, 86400} the median is 600, so a single gap does not become the step.
    auto middle = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2);
    std::nth_element(steps.begin(), middle, steps.end());
    return *middle;
}

TimeRange fullRange(const ChartData& data) {
    if (data.times.empty()) {
        return {0.0, 1.0};
    }
    // When the first and last times are equal, the range gets a margin of the larger of one step
    // and one hour on each side. One row at t spans [t−3600, t+3600]. An empty chart gets {0, 1},
    // so the axis never has zero width.
    const double margin =
        data.times.front() == data.times.back() ? std::max(data.step, 3600.0) : 0.0;
    return {data.times.front() - margin, data.times.back() + margin};
}

ChartData loadChartData(ViewQuery& query) {
    ChartData data;
    const int fields = query.fieldCount();
    // Field 0 is the key, so there is one vector per later field. max guards against a query with
    // no fields.
    data.columns.resize(static_cast<std::size_t>(std::max(fields - 1, 0)));
    // Rewinding lets a query that was already read start again from its first row.
    query.rewind();
    while (query.next()) {
        const std::optional<DateTime> key = query.asDateTime(0);
        if (!key) {
            continue; // a row without a readable key has no place on the time axis
        }
        // Each kept row adds one time and one value to every column, so all the vectors stay the
        // same length.
        data.times.push_back(chartSeconds(*key));
        for (int field = 1; field < fields; ++field) {
            data.columns[static_cast<std::size_t>(field - 1)].push_back(
                chartValue(query.value(field)));
        }
    }
    data.step = usualStep(data.times);
    return data;
}

} // namespace velmo
