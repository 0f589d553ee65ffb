/*
 * Turns mouse and key input on a station chart into new time ranges and hover readouts. Every zoom
 * and pan computes a range from the current one and hands it to StationChart::showRange, which
 * clamps it and redraws. timeAt maps view positions to times through the plot area. dragStart_ and
 * panFrom_ hold -1 unless a left or right drag is running; they are set on press, used on move,
 * and cleared on release. A resize passes the plot width on as the number of pixel columns.
 */
#include "chartview/chart_view.h"

#include "chart/chart_readout.h"
#include "ui/qt_text.h"

#include <QChart>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

namespace velmo::ui {

namespace {

constexpr double kWheelZoom = 0.8;
constexpr double kKeyPan = 0.1;
// Left drags shorter than this many pixels count as clicks and do not zoom.
constexpr int kMinimumDrag = 5;

} // namespace

ChartView::ChartView(StationChart* chart, QWidget* parent)
    : QChartView(chart->chart(), parent), chart_(chart) {
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The built-in rubber band is off: band_ marks only a time span over the plot's full height.
    setRubberBand(QChartView::NoRubberBand);
    band_ = new QRubberBand(QRubberBand::Rectangle, this);
}

QRectF ChartView::plotArea() const {
    return chart()->mapRectToScene(chart()->plotArea());
}

double ChartView::timeAt(double x) const {
    const QRectF area = plotArea();
    const TimeRange range = chart_->range();
    if (area.width() <= 0.0) {
        return range.from;
    }
    // Example: plot left 50, width 500, range 0..1000: x = 300 gives 500. Positions outside the
    // plot give times outside the range.
    return range.from + (x - area.left()) / area.width() * (range.to - range.from);
}

void ChartView::zoomAround(double x, double factor) {
    const TimeRange range = chart_->range();
    const double t = std::clamp(timeAt(x), range.from, range.to);
    // Scaling both distances by the same factor keeps t under the same x: t = 250 in 0..1000 with
    // 0.8 gives 50..850.
    chart_->showRange({t - (t - range.from) * factor, t + (range.to - t) * factor});
}

void ChartView::pan(double share) {
    const TimeRange range = chart_->range();
    const double shift = (range.to - range.from) * share;
    chart_->showRange({range.from + shift, range.to + shift});
}

void ChartView::fitColumns() {
    chart_->setPixelColumns(static_cast<int>(plotArea().width()));
}

void ChartView::wheelEvent(QWheelEvent* event) {
    // A wheel notch is 120 units; integer division ignores smaller deltas, and two notches in
    // multiply the span by 0.64.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) {
        double factor = 1.0;
        for (int i = 0; i < std::abs(steps); ++i) {
            factor *= steps > 0 ? kWheelZoom : 1.0 / kWheelZoom;
        }
        zoomAround(event->position().x(), factor);
    }
    event->accept();
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    const int x = static_cast<int>(event->position().x());
    if (event->button() == Qt::LeftButton) {
        dragStart_ = x;
        const QRectF area = plotArea();
        band_->setGeometry(x, static_cast<int>(area.top()), 0, static_cast<int>(area.height()));
        band_->show();
    } else if (event->button() == Qt::RightButton) {
        panFrom_ = x;
        panRange_ = chart_->range();
        setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    const int x = static_cast<int>(event->position().x());
    if (dragStart_ >= 0) {
        const QRectF area = plotArea();
        band_->setGeometry(std::min(dragStart_, x), static_cast<int>(area.top()),
                           std::abs(x - dragStart_), static_cast<int>(area.height()));
    } else if (panFrom_ >= 0) {
        const QRectF area = plotArea();
        // The shift is measured against the range at the press, so it does not accumulate over
        // moves. Dragging right gives a negative shift, showing earlier times.
        const double perPixel = (panRange_.to - panRange_.from) / std::max(area.width(), 1.0);
        const double shift = (panFrom_ - x) * perPixel;
        chart_->showRange({panRange_.from + shift, panRange_.to + shift});
    }
    if (plotArea().contains(event->position())) {
        const QString readout = qs(readoutAt(chart_->content(), timeAt(event->position().x())));
        emit hovered(readout);
        QToolTip::showText(event->globalPosition().toPoint(), readout, this);
    }
    event->accept();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    const int x = static_cast<int>(event->position().x());
    if (event->button() == Qt::LeftButton && dragStart_ >= 0) {
        band_->hide();
        if (std::abs(x - dragStart_) >= kMinimumDrag) {
            const double a = timeAt(dragStart_);
            const double b = timeAt(x);
            // min and max order the range when dragging leftwards.
            chart_->showRange({std::min(a, b), std::max(a, b)});
        }
        dragStart_ = -1;
    } else if (event->button() == Qt::RightButton) {
        panFrom_ = -1;
        unsetCursor();
    }
    event->accept();
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    chart_->resetRange();
    event->accept();
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    const double middle = plotArea().center().x();
    switch (event->key()) {
    case Qt::Key_Left:
        pan(-kKeyPan);
        break;
    case Qt::Key_Right:
        pan(kKeyPan);
        break;
    case Qt::Key_Plus:
        zoomAround(middle, kWheelZoom);
        break;
    case Qt::Key_Minus:
        zoomAround(middle, 1.0 / kWheelZoom);
        break;
    case Qt::Key_Home:
        chart_->resetRange();
        break;
    default:
        // Unhandled keys go to the base class and stay unaccepted.
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // Reduction follows the new plot width after every resize.
    fitColumns();
}

} // namespace velmo::ui
