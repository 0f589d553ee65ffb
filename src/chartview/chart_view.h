#pragma once

#include "chartview/station_chart.h"

#include <QChartView>
#include <memory>

class QRubberBand;

namespace velmo::ui {

// The view of a station chart with the mouse and keys of a chart: the wheel zooms around the
// mouse, dragging with the left button zooms to the dragged range, dragging with the right
// button (or the arrow keys) pans, a double click (or Home) shows everything again. Hovering
// reports the nearest row's time stamp and values.
class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(StationChart* chart, QWidget* parent = nullptr);

    StationChart* stationChart() const { return chart_; }
    // The time under a position of the view, from the plot area.
    double timeAt(double x) const;
    // Zooms around the time under x: factor < 1 zooms in.
    void zoomAround(double x, double factor);
    // Moves the range by a share of its width (negative: to earlier times).
    void pan(double share);

signals:
    void hovered(const QString& readout);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF plotArea() const;
    void fitColumns();

    StationChart* chart_;
    QRubberBand* band_ = nullptr;
    int dragStart_ = -1;
    int panFrom_ = -1;
    TimeRange panRange_;
};

} // namespace velmo::ui
