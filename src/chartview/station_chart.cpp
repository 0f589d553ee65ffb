/*
 * Holds a chart's content and the shown time range and turns them into Qt Charts series. Every
 * change of range, pixel width or content ends in redraw. redraw clears all series and extents,
 * reduces each series of the content to the range and pixel columns, and draws it as lines and
 * dots, filled bands or a bar outline. A series may be drawn in several pieces; attach ties each
 * piece to the time axis and its unit's value axis and records it under the content index. While
 * drawing, widenExtent gathers each axis's value span, and fitValueAxes and setTimeTicks then set
 * both axes.
 */
#include "chartview/station_chart.h"

#include "common/messages.h"
#include "ui/qt_text.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

namespace velmo::ui {

namespace {

// Distinct colours for up to ten channels, then again from the start.
constexpr std::array<QRgb, 10> kPalette = {0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd,
                                           0x8c564b, 0xe377c2, 0x17becf, 0xbcbd22, 0x7f7f7f};
constexpr int kBandAlpha = 70;
constexpr int kBarAlpha = 170;
constexpr double kLineWidth = 1.4;
constexpr double kDotSize = 5.0;
constexpr int kMargin = 12;
constexpr int kRightMargin = 40;
// The narrowest range: this many usual steps (a day has 144 10-minute records).
constexpr double kMinimumSteps = 4.0;
// Value axes reach 5% of the value span beyond the smallest and largest value.
constexpr double kPadding = 0.05;
constexpr int kMaxTimeTicks = 8;

QColor colourOf(int group) {
    // Groups beyond ten repeat colours: group 12 takes the third entry.
    return QColor(kPalette[static_cast<std::size_t>(group) % kPalette.size()]);
}

QList<QPointF> pointsOf(const Segment& segment) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(segment.size()));
    for (const ChartPoint& point : segment) {
        points.append({point.t, point.v});
    }
    return points;
}

QLineSeries* lineOf(const Segment& segment) {
    auto* line = new QLineSeries;
    line->replace(pointsOf(segment));
    return line;
}

} // namespace

StationChart::StationChart(ChartContent content, QObject* parent)
    : QObject(parent), content_(std::move(content)), chart_(new QChart) {
    chart_->setTitle(qs(content_.title));
    QLocale german(QLocale::German, QLocale::Germany);
    // Numbers are labelled with a decimal comma and without group separators, e.g. "1234,5".
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    chart_->setLocale(german);
    chart_->setLocalizeNumbers(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setAnimationOptions(QChart::NoAnimation);
    // Room on the right for the label of a tick at the end of the range.
    chart_->setMargins(QMargins(kMargin, kMargin, kRightMargin, kMargin));
    // The axes must exist before the first redraw, since attach looks them up.
    buildAxes();
    range_ = fullRange();
    redraw();
}

StationChart::~StationChart() {
    // A chart no view has taken over is ours to delete.
    if (chart_ != nullptr && chart_->scene() == nullptr) {
        delete chart_;
    }
}

void StationChart::buildAxes() {
    timeAxis_ = new QCategoryAxis;
    timeAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    bool left = true;
    for (const ChartSeries& series : content_.series) {
        if (valueAxes_.contains(series.unit)) {
            continue;
        }
        auto* axis = new QValueAxis;
        axis->setTitleText(qs(series.unit));
        // Each unit gets one axis, alternating sides by first appearance: units °C, %, °C, W/m²
        // put °C left, % right and W/m² left.
        chart_->addAxis(axis, left ? Qt::AlignLeft : Qt::AlignRight);
        left = !left;
        valueAxes_[series.unit] = axis;
    }
}

void StationChart::setContent(ChartContent content) {
    const TimeRange shown = range_;
    // Both ranges are read before the content changes, so that the old full range can decide below
    // whether the view was showing everything.
    const TimeRange before = fullRange();
    content_ = std::move(content);
    chart_->setTitle(qs(content_.title));
    // The series may have other units now: new value axes.
    chart_->removeAllSeries();
    drawn_.clear();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    valueAxes_.clear();
    buildAxes();
    // A chart showing all its rows goes on showing all of them.
    if (shown.from <= before.from && shown.to >= before.to) {
        range_ = fullRange();
        redraw();
    } else {
        // showRange fits the old range into the new data's full range.
        showRange(shown);
    }
}

TimeRange StationChart::fullRange() const {
    return velmo::fullRange(content_.data);
}

void StationChart::showRange(TimeRange range) {
    const TimeRange full = fullRange();
    const double narrowest = std::max(content_.data.step, 60.0) * kMinimumSteps;
    // The lower bound never exceeds the full span, as std::clamp needs. Step 600 gives a narrowest
    // range of 2400 s; data only 1000 s long shows all of it.
    double span = std::clamp(range.to - range.from, std::min(narrowest, full.to - full.from),
                             full.to - full.from);
    // Moving from keeps the whole range inside the data: full 0..10000 and a request of
    // 9000..12000 become 7000..10000.
    double from = std::clamp(range.from, full.from, full.to - span);
    range_ = {from, from + span};
    redraw();
}

void StationChart::setPixelColumns(int columns) {
    // At least 10 columns; an unchanged count skips the redraw.
    columns = std::max(columns, 10);
    if (columns != columns_) {
        columns_ = columns;
        redraw();
    }
}

std::vector<QAbstractSeries*> StationChart::drawnSeries(std::size_t index) const {
    const auto it = drawn_.find(index);
    return it == drawn_.end() ? std::vector<QAbstractSeries*>{} : it->second;
}

void StationChart::redraw() {
    chart_->removeAllSeries();
    drawn_.clear();
    // Extents are rebuilt on each redraw, so axes fit only the values in the shown range.
    extents_.clear();
    for (std::size_t i = 0; i < content_.series.size(); ++i) {
        const ChartSeries& series = content_.series[i];
        switch (series.style) {
        case SeriesStyle::Line:
            drawLine(i, series);
            break;
        case SeriesStyle::Band:
            drawBand(i, series);
            break;
        case SeriesStyle::Bars:
            drawBars(i, series);
            break;
        }
    }
    fitValueAxes();
    setTimeTicks();
}

void StationChart::attach(std::size_t index, const ChartSeries& series, QAbstractSeries* drawn) {
    std::vector<QAbstractSeries*>& pieces = drawn_[index];
    drawn->setName(qs(series.caption));
    chart_->addSeries(drawn);
    drawn->attachAxis(timeAxis_);
    drawn->attachAxis(valueAxes_.at(series.unit));
    // One legend entry per series of the content, also when it is drawn in pieces.
    for (QLegendMarker* marker : chart_->legend()->markers(drawn)) {
        // Only the first piece of a content series keeps its legend marker.
        marker->setVisible(pieces.empty());
    }
    pieces.push_back(drawn);
}

void StationChart::drawLine(std::size_t index, const ChartSeries& series) {
    // Lines of one channel share its colour; its further lines are darker.
    int sameGroupBefore = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const ChartSeries& other = content_.series[i];
        sameGroupBefore +=
            other.colourGroup == series.colourGroup && other.style == SeriesStyle::Line;
    }
    // The factor 100 + 45 per earlier line of the group darkens the second line to 145 and the
    // third to 190.
    QPen pen(colourOf(series.colourGroup).darker(100 + 45 * sameGroupBefore));
    pen.setWidthF(kLineWidth);
    const auto segments = reduceLine(content_.data.times, content_.data.column(series.column),
                                     range_, columns_, content_.data.step);
    // A value with gaps on both sides is no line: all of them are drawn as dots of one series.
    Segment singles;
    for (const Segment& segment : segments) {
        for (const ChartPoint& point : segment) {
            // Every point counts toward the axis, including single points drawn as dots.
            widenExtent(series, point.v, point.v);
        }
        if (segment.size() == 1) {
            singles.push_back(segment.front());
            continue;
        }
        QLineSeries* line = lineOf(segment);
        line->setPen(pen);
        attach(index, series, line);
    }
    if (!singles.empty()) {
        auto* dots = new QScatterSeries;
        dots->replace(pointsOf(singles));
        dots->setMarkerSize(kDotSize);
        dots->setColor(pen.color());
        dots->setBorderColor(pen.color());
        attach(index, series, dots);
    }
}

void StationChart::drawBand(std::size_t index, const ChartSeries& series) {
    QColor fill = colourOf(series.colourGroup);
    fill.setAlpha(kBandAlpha);
    const auto segments =
        reduceBand(content_.data.times, content_.data.column(series.column),
                   content_.data.column(series.upperColumn), range_, columns_, content_.data.step);
    for (const BandSegment& segment : segments) {
        Segment lower;
        Segment upper;
        for (const BandPoint& point : segment) {
            lower.push_back({point.t, point.low});
            upper.push_back({point.t, point.high});
            widenExtent(series, point.low, point.high);
        }
        // A band of one row is drawn a step wide, so it shows.
        if (segment.size() == 1) {
            // Example: step 600 spreads a lone band point at t into t - 300..t + 300.
            const double half = content_.data.step / 2.0;
            lower = {{lower[0].t - half, lower[0].v}, {lower[0].t + half, lower[0].v}};
            upper = {{upper[0].t - half, upper[0].v}, {upper[0].t + half, upper[0].v}};
        }
        // QAreaSeries takes the upper line first, then the lower one.
        auto* area = new QAreaSeries(lineOf(upper), lineOf(lower));
        area->setBrush(fill);
        area->setPen(QPen(fill.darker(120), 0.5));
        attach(index, series, area);
    }
}

void StationChart::drawBars(std::size_t index, const ChartSeries& series) {
    QColor fill = colourOf(series.colourGroup);
    fill.setAlpha(kBarAlpha);
    // Raw records draw their bar before their time stamp, all other tables after it.
    const BarSide side = content_.kind == ViewTable::Raw ? BarSide::BeforeKey : BarSide::AfterKey;
    const auto bars = reduceBars(content_.data.times, content_.data.column(series.column), range_,
                                 columns_, content_.data.step, side);
    // Bars stand on the zero line: it bounds the axis from below.
    widenExtent(series, 0.0, -INFINITY);
    // With no bars the extent stays 0 to -infinity, which fitValueAxes treats as empty and shows
    // as 0..1.
    if (bars.empty()) {
        return;
    }
    // The outline of all bars as one shape over the zero line.
    Segment outline;
    for (const Bar& bar : bars) {
        outline.push_back({bar.from, 0.0});
        outline.push_back({bar.from, bar.value});
        outline.push_back({bar.to, bar.value});
        outline.push_back({bar.to, 0.0});
        widenExtent(series, bar.value, bar.value);
    }
    // Each bar adds four outline points (up from zero, across, down), and the zero line runs from
    // the first outline point to the last.
    const Segment zero = {{outline.front().t, 0.0}, {outline.back().t, 0.0}};
    auto* area = new QAreaSeries(lineOf(outline), lineOf(zero));
    area->setBrush(fill);
    area->setPen(Qt::NoPen);
    attach(index, series, area);
}

void StationChart::widenExtent(const ChartSeries& series, double low, double high) {
    // try_emplace starts an axis at infinity and -infinity, so the first values set both ends.
    // Series of one unit share the axis and so its extent.
    auto& [smallest, largest] =
        extents_.try_emplace(valueAxes_.at(series.unit), INFINITY, -INFINITY).first->second;
    smallest = std::min(smallest, low);
    largest = std::max(largest, high);
}

void StationChart::fitValueAxes() {
    for (auto& [unit, axis] : valueAxes_) {
        const auto it = extents_.find(axis);
        double low = 0.0;
        double high = 1.0;
        // Missing or inverted extents keep the default of 0 to 1.
        if (it != extents_.end() && it->second.first <= it->second.second) {
            std::tie(low, high) = it->second;
        }
        const double pad =
            high > low ? (high - low) * kPadding : std::max(std::abs(high), 1.0) * kPadding;
        // Values that are never negative (sums, durations, radiation) stand on zero.
        axis->setRange(low >= 0.0 ? std::max(low - pad, 0.0) : low - pad, high + pad);
        axis->applyNiceNumbers();
        // Decimals follow the tick interval after rounding to nice numbers: 0.5 gives 1 decimal
        // and "%.1f"; 20 or more give 0.
        const double interval = (axis->max() - axis->min()) / std::max(axis->tickCount() - 1, 1);
        const int decimals =
            interval > 0.0 ? std::clamp(static_cast<int>(-std::floor(std::log10(interval))), 0, 6)
                           : 0;
        axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    }
}

void StationChart::setTimeTicks() {
    for (const QString& label : timeAxis_->categoriesLabels()) {
        // Categories are removed by label, clearing every tick of the previous range.
        timeAxis_->remove(label);
    }
    timeAxis_->setRange(range_.from, range_.to);
    timeAxis_->setStartValue(range_.from);
    for (const TimeTick& tick : timeTicks(range_, kMaxTimeTicks)) {
        // Each tick's label is appended with the tick's time as its category end value.
        timeAxis_->append(qs(tick.label), tick.t);
    }
}

} // namespace velmo::ui
