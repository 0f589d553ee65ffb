#pragma once

#include "chart/chart_content.h"
#include "chart/screen_reduction.h"
#include "chart/time_ticks.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <vector>

class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QValueAxis;

namespace velmo::ui {

// A chart of a station's table on Qt Charts: one time axis, one value axis per unit, and the
// series of the content drawn over the range shown, reduced to the width of the plot. Every
// change of the range or the width reduces the rows again, so zooming into ten years of
// 10-minute records ends at the single records.
//
// Qt Charts draws no gap in a line and no bar on a time axis: a curve is drawn as one line
// series per unbroken segment (only the first shows in the legend), bars and bands as area
// series.
class StationChart : public QObject {
    Q_OBJECT
public:
    explicit StationChart(ChartContent content, QObject* parent = nullptr);
    ~StationChart() override;

    // The chart; a view that shows it takes it over.
    QChart* chart() const { return chart_; }
    const ChartContent& content() const { return content_; }
    // New rows (the table changed) or a new choice; the range shown stays where it still holds
    // rows, and a chart that showed all its rows shows all the new ones.
    void setContent(ChartContent content);

    TimeRange fullRange() const;
    TimeRange range() const { return range_; }
    // Shows the range, kept within the rows and at least a few records wide.
    void showRange(TimeRange range);
    void resetRange() { showRange(fullRange()); }
    // The plot's width in pixels: the number of pixel columns the rows are reduced to.
    void setPixelColumns(int columns);

    // The Qt series drawn for series `index` of the content, in time order.
    std::vector<QAbstractSeries*> drawnSeries(std::size_t index) const;

private:
    void buildAxes();
    void redraw();
    void drawLine(std::size_t index, const ChartSeries& series);
    void drawBand(std::size_t index, const ChartSeries& series);
    void drawBars(std::size_t index, const ChartSeries& series);
    void attach(std::size_t index, const ChartSeries& series, QAbstractSeries* drawn);
    // Takes values drawn for the series into the extent of its value axis.
    void widenExtent(const ChartSeries& series, double low, double high);
    void fitValueAxes();
    void setTimeTicks();

    ChartContent content_;
    QPointer<QChart> chart_;
    QCategoryAxis* timeAxis_ = nullptr;
    std::map<std::string, QValueAxis*> valueAxes_;
    std::map<std::size_t, std::vector<QAbstractSeries*>> drawn_;
    // The smallest and largest value drawn on each value axis.
    std::map<QValueAxis*, std::pair<double, double>> extents_;
    TimeRange range_;
    int columns_ = 1000;
};

} // namespace velmo::ui
