/*
 * Tests reduceLine, reduceBand and reduceBars, which turn a chart column of times and values into
 * what a given pixel width can show. With few rows they keep each row, and lines break at NaN
 * values and at gaps of two steps or more. With many rows they keep about two points per pixel
 * column but still keep single-record spikes. Reduced lines break only where a whole pixel column
 * has no value. Bands keep the lowest minimum and the highest maximum. Bars span one step before
 * or after their key, or keep the largest value per column.
 */
#include "chart/screen_reduction.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace velmo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Ten-minute records in seconds.
constexpr double kStep = 600.0;

// Times 0, step, 2·step and so on, starting at zero.
std::vector<double> timesEvery(std::size_t count, double step = kStep) {
    std::vector<double> times(count);
    for (std::size_t i = 0; i < count; ++i) {
        times[i] = static_cast<double>(i) * step;
    }
    return times;
}

std::size_t pointCount(const std::vector<Segment>& segments) {
    std::size_t count = 0;
    for (const Segment& segment : segments) {
        count += segment.size();
    }
    return count;
}

TEST(ReduceLine, FewRowsAreDrawnRowByRowAndBreakAtMissingValuesAndTimeGaps) {
    // Rows 0..9 every 10 minutes, row 3 missing; rows 10.. after a gap of one hour.
    std::vector<double> times = timesEvery(10);
    // Row 10 lies at 5400 + 3600 = 9000 s, one hour after row 9.
    times.push_back(times.back() + 6 * kStep);
    times.push_back(times.back() + kStep);
    std::vector<double> values = {1, 2, 3, kNaN, 5, 6, 7, 8, 9, 10, 11, 12};
    const auto segments = reduceLine(times, values, {0.0, times.back()}, 800, kStep);
    // Rows 0 to 2 before the NaN, rows 4 to 9, then rows 10 and 11 after the gap.
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].size(), 3u);
    EXPECT_EQ(segments[1].size(), 6u);
    EXPECT_EQ(segments[2].size(), 2u);
    EXPECT_DOUBLE_EQ(segments[1].front().t, 4 * kStep);
    EXPECT_DOUBLE_EQ(segments[2].front().v, 11.0);
    // A missing record (two steps apart) is a gap too, a slightly late one is not.
    const std::vector<double> uneven = {0, 600, 1800, 2500};
    const auto pieces = reduceLine(uneven, {1, 2, 3, 4}, {0, 2500}, 800, kStep);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].size(), 2u);
}

TEST(ReduceLine, TenYearsReducedKeepEverySpikeAndStayWithinTwoPointsPerColumn) {
    // 52560 ten-minute records make one 365-day year (365 · 144).
    const std::size_t rows = 10 * 52560;
    const std::vector<double> times = timesEvery(rows);
    std::vector<double> values(rows);
    // A fixed seed keeps the noise, and so the test, the same on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-5.0, 25.0);
    for (double& value : values) {
        value = noise(random);
    }
    // Single-record spikes up and down, far apart.
    const std::size_t up = 123457;
    const std::size_t down = 400001;
    values[up] = 80.0;
    values[down] = -60.0;
    const int columns = 1000;
    const auto segments = reduceLine(times, values, {times.front(), times.back()}, columns, kStep);
    ASSERT_EQ(segments.size(), 1u);
    // At most two points per pixel column, with four more allowed.
    EXPECT_LE(pointCount(segments), 2u * columns + 4);
    bool sawUp = false;
    bool sawDown = false;
    for (std::size_t i = 0; i < segments[0].size(); ++i) {
        const ChartPoint& p = segments[0][i];
        sawUp = sawUp || (p.t == times[up] && p.v == 80.0);
        sawDown = sawDown || (p.t == times[down] && p.v == -60.0);
        if (i > 0) {
            EXPECT_LT(segments[0][i - 1].t, p.t) << "points in time order";
        }
    }
    EXPECT_TRUE(sawUp);
    EXPECT_TRUE(sawDown);
}

TEST(ReduceLine, ReducedBreaksOnlyWhereAWholePixelColumnHasNoValue) {
    const std::size_t rows = 100000;
    const std::vector<double> times = timesEvery(rows);
    std::vector<double> values(rows, 10.0);
    // 100000 rows over 1000 columns puts 100 records in each pixel column.
    values[500] = kNaN; // one missing record: hidden within its pixel column
    for (std::size_t i = 50000; i < 50500; ++i) {
        values[i] = kNaN; // 500 records, five pixel columns of 100 records
    }
    const auto segments = reduceLine(times, values, {0, times.back()}, 1000, kStep);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_LT(segments[0].back().t, times[50000]);
    EXPECT_GT(segments[1].front().t, times[50499]);
}

TEST(ReduceLine, ZoomedRangeKeepsTheRowsNextToItsEdges) {
    const std::vector<double> times = timesEvery(100);
    std::vector<double> values(100);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<double>(i);
    }
    // The range runs from 10.5 to 20.5 steps. Rows 10 and 21 just outside it are kept, so the line
    // reaches both edges: rows 10 to 21 make 12 points.
    const auto segments = reduceLine(times, values, {10.5 * kStep, 20.5 * kStep}, 800, kStep);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_DOUBLE_EQ(segments[0].front().v, 10.0);
    EXPECT_DOUBLE_EQ(segments[0].back().v, 21.0);
    EXPECT_EQ(segments[0].size(), 12u);
    // Nothing to draw outside the data, and nothing from an empty table.
    EXPECT_TRUE(reduceLine({}, {}, {0, 1}, 800, kStep).empty());
    // With every value NaN, nothing is drawn.
    EXPECT_TRUE(reduceLine(times, std::vector<double>(100, kNaN), {0, 1e6}, 800, kStep).empty());
}

TEST(ReduceBand, SpansTheSmallestMinimumToTheLargestMaximumAndNeedsBoth) {
    const std::vector<double> times = timesEvery(6, 86400.0);
    const std::vector<double> low = {1, 2, kNaN, 4, 5, 6};
    const std::vector<double> high = {11, 12, 13, 14, kNaN, 16};
    // A band point needs both edges, so the NaN in row 2 of low and in row 4 of high split the
    // rows into 0–1, 3 and 5.
    const auto rows = reduceBand(times, low, high, {0, times.back()}, 800, 86400.0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[1].size(), 1u);
    EXPECT_DOUBLE_EQ(rows[1][0].low, 4.0);
    EXPECT_DOUBLE_EQ(rows[1][0].high, 14.0);

    std::vector<double> many = timesEvery(10000);
    std::vector<double> lows(10000, 0.0);
    std::vector<double> highs(10000, 1.0);
    lows[4321] = -30.0;
    highs[8765] = 45.0;
    // 10000 rows on 100 columns reduce to one band point per column.
    const auto reduced = reduceBand(many, lows, highs, {0, many.back()}, 100, kStep);
    ASSERT_EQ(reduced.size(), 1u);
    EXPECT_EQ(reduced[0].size(), 100u);
    double lowest = 0.0;
    double highest = 0.0;
    for (const BandPoint& p : reduced[0]) {
        lowest = std::min(lowest, p.low);
        highest = std::max(highest, p.high);
    }
    EXPECT_DOUBLE_EQ(lowest, -30.0);
    EXPECT_DOUBLE_EQ(highest, 45.0);
}

TEST(ReduceBars, OneStepPerValueOnTheSideOfTheKeyOrTheLargestPerColumn) {
    const std::vector<double> days = timesEvery(3, 86400.0);
    const auto daily =
        reduceBars(days, {0.5, kNaN, 2.0}, {0, days.back()}, 800, 86400.0, BarSide::AfterKey);
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_DOUBLE_EQ(daily[1].from, 2 * 86400.0);
    EXPECT_DOUBLE_EQ(daily[1].to, 3 * 86400.0);
    const auto raw =
        reduceBars(days, {0.5, kNaN, 2.0}, {0, days.back()}, 800, 600.0, BarSide::BeforeKey);
    EXPECT_DOUBLE_EQ(raw[0].from, -600.0);
    EXPECT_DOUBLE_EQ(raw[0].to, 0.0);

    const std::vector<double> times = timesEvery(52560);
    std::vector<double> values(52560, 0.0);
    values[30000] = 12.5;
    const auto bars = reduceBars(times, values, {0, times.back()}, 500, kStep, BarSide::BeforeKey);
    // A year of rows on 500 columns must give no more than 502 bars, and the one 12.5 among zeros
    // must survive.
    EXPECT_LE(bars.size(), 502u);
    double tallest = 0.0;
    for (const Bar& bar : bars) {
        tallest = std::max(tallest, bar.value);
        EXPECT_LT(bar.from, bar.to);
    }
    EXPECT_DOUBLE_EQ(tallest, 12.5);
}

} // namespace
} // namespace velmo
