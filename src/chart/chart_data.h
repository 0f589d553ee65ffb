#pragma once

#include "chart/screen_reduction.h"
#include "db/field_value.h"
#include "db/view_query.h"

#include <vector>

namespace velmo {

// The values of a chart's view, read once: the time of each row (seconds since 1970, the
// key's date and time as they stand, no time zone) and, for every column after the key, its
// value or NaN where it is missing. Ten years of 10-minute records are half a million rows,
// 16 bytes a row for one column: kept in memory so zooming can reduce them again.
struct ChartData {
    std::vector<double> times;
    std::vector<std::vector<double>> columns; // columns[0] is the view's field 1
    // The usual distance of two rows (seconds): a step much longer than this is a gap.
    double step = 0.0;

    std::size_t rowCount() const { return times.size(); }
    const std::vector<double>& column(int viewColumn) const {
        return columns.at(static_cast<std::size_t>(viewColumn - 1));
    }
};

// The chart value of a field: a number, NaN for a missing value (none, -999 and below, which
// includes -999.9, or the text "#NV"), and a clock text "hh:mm:ss" as hours of the day.
double chartValue(const FieldValue& value);

// The span of all rows; a single row gets an hour (or a step) on each side.
TimeRange fullRange(const ChartData& data);

// Reads every row of the opened query from its first row on.
ChartData loadChartData(ViewQuery& query);

// The usual step of ascending times: the median of the positive distances of the first rows.
double usualStep(const std::vector<double>& times);

} // namespace velmo
