/*
 * Turns sorted time stamps and value columns into what a chart draws for a time range: line
 * segments, band segments or bars. Each public function builds a ScreenWalk over the range. The
 * walk picks the rows around the range, chooses between row-by-row and per-pixel-column drawing,
 * and calls back with groups of rows that hold a present value, plus whether the curve breaks
 * before each group. The emit callback condenses each group to points or a bar, and currentSegment
 * opens a new segment at each break. Times must be sorted ascending, since the binary searches and
 * the column grouping depend on it.
 */
#include "chart/screen_reduction.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {

// Two rows further apart than this many usual steps have a gap between them.
constexpr double kGapSteps = 1.5;

// The rows of a range in drawing groups: a single row each when the range holds few rows,
// else the rows of one pixel column each. A group is handed over as its first and one past
// its last row with `breakBefore` telling whether the curve breaks before it. Groups without
// a present value are never handed over.
class ScreenWalk {
public:
    // Holds a reference to times, so the vector must outlive the walk. A column count below 1
    // counts as 1, and a step of zero or less leaves gap_ at 0, which turns the check in farApart
    // off.
    ScreenWalk(const std::vector<double>& times, TimeRange range, int pixelColumns, double step)
        : times_(times), range_(range), columns_(std::max(pixelColumns, 1)),
          gap_(step > 0.0 ? step * kGapSteps : 0.0) {
        const auto begin = times.begin();
        // first_ is the first row at or after range.from, and end_ is one past the last row at or
        // before range.to. For times 0, 600, 1200, 1800 and range 500..1300 they are 1 and 3,
        // widened to 0 and 4 below.
        first_ = static_cast<std::size_t>(std::lower_bound(begin, times.end(), range.from) - begin);
        end_ = static_cast<std::size_t>(std::upper_bound(begin, times.end(), range.to) - begin);
        // One row beyond each edge, so curves reach the edges of the plot.
        if (first_ > 0) {
            --first_;
        }
        if (end_ < times.size()) {
            ++end_;
        }
        // Grouping starts above two rows per column: with 100 columns, 200 rows are drawn one by
        // one and 201 are grouped. An empty or inverted range is never reduced, which keeps width_
        // above zero wherever columnOf divides by it.
        reduced_ = end_ > first_ && end_ - first_ > 2 * static_cast<std::size_t>(columns_) &&
                   range.to > range.from;
        width_ = reduced_ ? (range.to - range.from) / columns_ : 0.0;
    }

    bool reduced() const { return reduced_; }
    double columnWidth() const { return width_; }
    double columnStart(long column) const {
        return range_.from + static_cast<double>(column) * width_;
    }

    template <class Present, class Emit> void run(Present present, Emit emit) const {
        if (reduced_) {
            runReduced(present, emit);
        } else {
            runRows(present, emit);
        }
    }

private:
    bool farApart(double earlier, double later) const {
        return gap_ > 0.0 && later - earlier > gap_;
    }

    // The pixel column of a time; the end of the range belongs to the last column, the rows
    // beyond the edges to columns of their own.
    long columnOf(double t) const {
        // Example with from 0, to 1000 and width 10 (100 columns): t = 1000 gives 100, clamped to
        // 99. The row before the range at -5 gives -1, and a row after it at 1005 stays 100, so
        // edge rows never merge into the first or last column.
        const auto column = static_cast<long>(std::floor((t - range_.from) / width_));
        return t <= range_.to ? std::min(column, static_cast<long>(columns_) - 1) : column;
    }

    template <class Present, class Emit> void runRows(Present present, Emit emit) const {
        bool broken = false;
        bool any = false;
        double last = 0.0;
        for (std::size_t row = first_; row < end_; ++row) {
            if (!present(row)) {
                broken = true;
                continue;
            }
            // any keeps the first emitted row from breaking; broken records that a missing row was
            // skipped since the last present one.
            const bool breakBefore = any && (broken || farApart(last, times_[row]));
            emit(row, row + 1, breakBefore, 0L);
            any = true;
            broken = false;
            last = times_[row];
        }
    }

    template <class Present, class Emit> void runReduced(Present present, Emit emit) const {
        bool any = false;
        long lastColumn = 0;
        double lastTime = 0.0;
        std::size_t row = first_;
        while (row < end_) {
            const long column = columnOf(times_[row]);
            std::size_t groupEnd = row + 1;
            while (groupEnd < end_ && columnOf(times_[groupEnd]) == column) {
                ++groupEnd;
            }
            std::size_t firstPresent = groupEnd;
            std::size_t lastPresent = groupEnd;
            for (std::size_t i = row; i < groupEnd; ++i) {
                if (present(i)) {
                    if (firstPresent == groupEnd) {
                        firstPresent = i;
                    }
                    lastPresent = i;
                }
            }
            // Only groups with a present value move lastColumn, so a column whose rows are all
            // missing leaves a difference above 1 and breaks the curve. Example: step 600 gives a
            // gap of 900. With columns 3600 s wide, values 2000 s apart in neighbouring columns
            // stay joined, while values 5000 s apart break.
            if (firstPresent != groupEnd) {
                // A pixel column without a value lies between, or the rows are further apart
                // than a pixel column and a usual step.
                const bool breakBefore =
                    any && (column - lastColumn > 1 || (farApart(lastTime, times_[firstPresent]) &&
                                                        times_[firstPresent] - lastTime > width_));
                emit(row, groupEnd, breakBefore, column);
                any = true;
                lastColumn = column;
                lastTime = times_[lastPresent];
            }
            row = groupEnd;
        }
    }

    const std::vector<double>& times_;
    TimeRange range_;
    int columns_;
    double gap_;
    std::size_t first_ = 0;
    std::size_t end_ = 0;
    bool reduced_ = false;
    double width_ = 0.0;
};

bool present(double value) {
    return !std::isnan(value);
}

// The first group always opens a segment, whatever breakBefore says. The returned reference is
// valid only until the next emplace_back.
template <class Segments> auto& currentSegment(Segments& segments, bool breakBefore) {
    if (segments.empty() || breakBefore) {
        segments.emplace_back();
    }
    return segments.back();
}

} // namespace

std::vector<Segment> reduceLine(const std::vector<double>& times, const std::vector<double>& values,
                                TimeRange range, int pixelColumns, double step) {
    std::vector<Segment> segments;
    const ScreenWalk walk(times, range, pixelColumns, step);
    walk.run([&](std::size_t row) { return present(values[row]); },
             [&](std::size_t begin, std::size_t end, bool breakBefore, long) {
                 Segment& segment = currentSegment(segments, breakBefore);
                 std::size_t low = end;
                 std::size_t high = end;
                 for (std::size_t row = begin; row < end; ++row) {
                     if (!present(values[row])) {
                         continue;
                     }
                     // Strict comparisons keep the earliest row among equal extremes, so a group
                     // of equal values yields one point. Every group handed over holds a present
                     // value, so low and high never stay at end.
                     if (low == end || values[row] < values[low]) {
                         low = row;
                     }
                     if (high == end || values[row] > values[high]) {
                         high = row;
                     }
                 }
                 // Emitting the extremes in time order keeps the line from running backwards:
                 // values 3, 7, 1 in rows 10 to 12 give row 11, then row 12.
                 const std::size_t earlier = std::min(low, high);
                 const std::size_t later = std::max(low, high);
                 segment.push_back({times[earlier], values[earlier]});
                 if (later != earlier) {
                     segment.push_back({times[later], values[later]});
                 }
             });
    return segments;
}

std::vector<BandSegment> reduceBand(const std::vector<double>& times,
                                    const std::vector<double>& low, const std::vector<double>& high,
                                    TimeRange range, int pixelColumns, double step) {
    std::vector<BandSegment> segments;
    const auto both = [&](std::size_t row) { return present(low[row]) && present(high[row]); };
    const ScreenWalk walk(times, range, pixelColumns, step);
    walk.run(both, [&](std::size_t begin, std::size_t end, bool breakBefore, long) {
        BandSegment& segment = currentSegment(segments, breakBefore);
        BandPoint point{0.0, 0.0, 0.0};
        double firstTime = 0.0;
        double lastTime = 0.0;
        bool any = false;
        for (std::size_t row = begin; row < end; ++row) {
            if (!both(row)) {
                continue;
            }
            if (!any) {
                point = {0.0, low[row], high[row]};
                firstTime = times[row];
            }
            point.low = std::min(point.low, low[row]);
            point.high = std::max(point.high, high[row]);
            lastTime = times[row];
            any = true;
        }
        // Each band point stands midway between the group's first and last present rows: present
        // rows at 100 and 160 give 130.
        point.t = (firstTime + lastTime) / 2.0;
        segment.push_back(point);
    });
    return segments;
}

std::vector<Bar> reduceBars(const std::vector<double>& times, const std::vector<double>& values,
                            TimeRange range, int pixelColumns, double step, BarSide side) {
    std::vector<Bar> bars;
    const ScreenWalk walk(times, range, pixelColumns, step);
    walk.run(
        [&](std::size_t row) { return present(values[row]); },
        [&](std::size_t begin, std::size_t end, bool, long column) {
            double largest = 0.0;
            bool any = false;
            for (std::size_t row = begin; row < end; ++row) {
                if (present(values[row]) && (!any || values[row] > largest)) {
                    largest = values[row];
                    any = true;
                }
            }
            // Reduced, a bar fills its whole pixel column. Edge rows have columns -1 or
            // pixelColumns, so their bars lie just beyond the range.
            if (walk.reduced()) {
                bars.push_back({walk.columnStart(column), walk.columnStart(column + 1), largest});
            } else if (side == BarSide::BeforeKey) {
                // Row by row, a bar is one step wide and ends at the row's time (BeforeKey) or
                // starts there: time 3600 with step 600 gives 3000..3600 or 3600..4200.
                bars.push_back({times[begin] - step, times[begin], largest});
            } else {
                bars.push_back({times[begin], times[begin] + step, largest});
            }
        });
    return bars;
}

} // namespace velmo
