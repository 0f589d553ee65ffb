#pragma once

#include <vector>

namespace velmo {

// The time span a chart shows (seconds, as `ChartData::times`).
struct TimeRange {
    double from = 0.0;
    double to = 0.0;
};

struct ChartPoint {
    double t;
    double v;
};
using Segment = std::vector<ChartPoint>;

struct BandPoint {
    double t;
    double low;
    double high;
};
using BandSegment = std::vector<BandPoint>;

struct Bar {
    double from;
    double to;
    double value;
};

// Where a row's bar lies against its time: raw records are stamped at the end of their
// interval, daily values at the start of their day.
enum class BarSide { BeforeKey, AfterKey };

// What goes to the screen of a range of rows that may be half a million long: at most two
// points per pixel column, so drawing does not grow with the rows. When the range holds no
// more than two rows per pixel column every row is drawn; otherwise each pixel column keeps
// the row of its smallest and of its largest value, in time order, so that a spike of one
// record still reaches its full height. The row just before and just after the range are
// kept too, so a line runs to the edges.
//
// A curve breaks where values are missing (NaN): drawing row by row, at every missing value
// and wherever two rows lie further apart than 1.5 usual steps; reduced, where a whole pixel
// column holds no value. Each segment is one unbroken piece.
std::vector<Segment> reduceLine(const std::vector<double>& times, const std::vector<double>& values,
                                TimeRange range, int pixelColumns, double step);

// A band of a minimum and a maximum column: a row counts where both are present; reduced,
// each pixel column spans its smallest minimum to its largest maximum.
std::vector<BandSegment> reduceBand(const std::vector<double>& times,
                                    const std::vector<double>& low, const std::vector<double>& high,
                                    TimeRange range, int pixelColumns, double step);

// Bars of interval sums: drawing row by row, one bar of one step per present value;
// reduced, one bar per pixel column as high as its largest value. Missing values get no bar.
std::vector<Bar> reduceBars(const std::vector<double>& times, const std::vector<double>& values,
                            TimeRange range, int pixelColumns, double step, BarSide side);

} // namespace velmo
