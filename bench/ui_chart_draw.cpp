// How long a chart of ten years of 10-minute temperatures takes to draw, against a chart of one
// month of the same table, measured in the same run.
//
//   ui_chart_draw STATION_DIR [RUNS]
//
// Both charts are read once (the reading is timed too and set against the sqlite3 shell
// reading the same two columns). Drawing is what a user waits for on every zoom: a run builds
// the chart, lays it out at 1200 x 700, paints it into an image, then zooms in three times by
// the wheel's factor and paints again each time (median of RUNS, default 5).

#include "bench_timing.h"
#include "chart/chart_content.h"
#include "chartview/station_chart.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>

namespace {

using bench::Clock;
using bench::median;
using bench::secondsSince;

constexpr QSize kSize{1200, 700};

void paint(QGraphicsScene& scene) {
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), kSize), QRectF(QPointF(0, 0), kSize));
}

double drawOnce(const velmo::ChartContent& content) {
    const auto start = Clock::now();
    velmo::ui::StationChart station(content);
    QGraphicsScene scene;
    QChart* chart = station.chart();
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), kSize));
    QCoreApplication::sendPostedEvents();
    station.setPixelColumns(static_cast<int>(chart->plotArea().width()));
    QCoreApplication::sendPostedEvents();
    paint(scene);
    for (int zoom = 0; zoom < 3; ++zoom) {
        const velmo::TimeRange range = station.range();
        const double middle = (range.from + range.to) / 2.0;
        const double half = (range.to - range.from) * 0.8 / 2.0;
        station.showRange({middle - half, middle + half});
        QCoreApplication::sendPostedEvents();
        paint(scene);
    }
    const double seconds = secondsSince(start);
    scene.removeItem(chart);
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: ui_chart_draw STATIONSORDNER [LAEUFE]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::filesystem::path home = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;

    const velmo::ActiveProgram program = velmo::readActiveProgram(home);
    const auto rawPath = velmo::resolveRawTablePath(home, program.rawTablePath);
    velmo::Table raw;
    raw.open(rawPath);
    raw.setCurrentIndex("Zeit");
    const auto load = [&](bool oneMonth, double& seconds) {
        velmo::Ansicht view(velmo::ViewTable::Raw, raw, program.attributes);
        view.tickOnly({"t2m___Med"});
        if (oneMonth) {
            const velmo::Date first = velmo::dateOf(view.firstKey());
            view.setStart(first);
            view.setEnd(velmo::addMonths(first, 1) - std::chrono::days(1));
        }
        velmo::ViewQuery query;
        const auto start = Clock::now();
        view.apply(raw, query);
        velmo::ChartContent content =
            velmo::chartContentOf(view, query, program.attributes, program.title);
        seconds = secondsSince(start);
        return content;
    };
    double loadYears = 0.0;
    double loadMonth = 0.0;
    const velmo::ChartContent years = load(false, loadYears);
    const velmo::ChartContent month = load(true, loadMonth);
    const double reference = bench::timeShell("sqlite3 '" + rawPath.string() +
                                              "' 'select Zeit, t2m___Med from db0005' > /dev/null");

    drawOnce(month); // warms up fonts and caches
    std::vector<double> yearsTimes;
    std::vector<double> monthTimes;
    for (int run = 0; run < runs; ++run) {
        monthTimes.push_back(drawOnce(month));
        yearsTimes.push_back(drawOnce(years));
    }
    const double y = median(yearsTimes);
    const double m = median(monthTimes);
    std::printf("rows:                    %zu (10 years), %zu (one month)\n", years.data.rowCount(),
                month.data.rowCount());
    std::printf("reading 10 years:        %.3f s (sqlite3 shell, same columns: %.3f s, ratio "
                "%.2f)\nreading one month:       %.3f s\n",
                loadYears, reference, loadYears / reference, loadMonth);
    std::printf("drawing one month:       %.3f s\ndrawing 10 years:        %.3f s\nratio:     "
                "              %.2f (target <= 2)\n",
                m, y, y / m);
    return y / m <= 2.0 ? 0 : 1;
}
