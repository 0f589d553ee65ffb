/*
 * Builds the text shown under the mouse pointer. nearestRow binary-searches the ascending row
 * times for the one nearest t. readoutAt formats that row's time stamp and then each series' value
 * with its unit through valueText, giving a band as its Min / Max pair.
 */
#include "chart/chart_readout.h"

#include "chart/chart_time.h"
#include "common/messages.h"
#include "common/number_text.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {

// Three blanks separate the time stamp and the entries of each series.
constexpr std::string_view kGap = "   ";

std::string valueText(double value, const std::string& unit) {
    if (std::isnan(value)) {
        return std::string(msg::kChartValueMissing);
    }
    std::string text = formatGeneral(value);
    if (!unit.empty()) {
        // "%" and "°" follow the number directly ("80%", "270°"). Other units take a blank ("5
        // m/s").
        text += (unit == "%" || unit == "°") ? unit : " " + unit;
    }
    return text;
}

} // namespace

std::optional<std::size_t> nearestRow(const std::vector<double>& times, double t) {
    if (times.empty()) {
        return std::nullopt;
    }
    // lower_bound needs the times in ascending order. With times 0 and 600, t = 300 picks row 0
    // because a tie goes to the earlier row, and t = 301 picks row 1.
    const auto after = std::lower_bound(times.begin(), times.end(), t);
    if (after == times.end()) {
        // A t past the last row gives the last row, and a t before the first row gives row 0.
        return times.size() - 1;
    }
    if (after == times.begin()) {
        return 0;
    }
    const auto before = after - 1;
    return static_cast<std::size_t>((t - *before <= *after - t ? before : after) - times.begin());
}

std::string readoutAt(const ChartContent& content, double t) {
    const auto row = nearestRow(content.data.times, t);
    if (!row) {
        return {};
    }
    const DateTime stamp = chartDateTime(content.data.times[*row]);
    // Raw records show date and time. Averages show only the day.
    std::string text =
        content.kind == ViewTable::Raw ? formatDateTime(stamp) : formatDate(dateOf(stamp));
    for (const ChartSeries& series : content.series) {
        text += kGap;
        text += series.caption + ": ";
        const double value = content.data.column(series.column)[*row];
        if (series.style == SeriesStyle::Band) {
            const double upper = content.data.column(series.upperColumn)[*row];
            text += valueText(value, series.unit) + " / " + valueText(upper, series.unit);
        } else {
            text += valueText(value, series.unit);
        }
    }
    return text;
}

} // namespace velmo
