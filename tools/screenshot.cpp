// velmoclc-screenshot DIR OUT.png [WIDTH HEIGHT [TAB]]: starts the main window on the station
// folder DIR exactly as the desktop program does, lets it settle and saves a picture of it.
// velmoclc-screenshot DIR OUT.png WIDTH HEIGHT --chart raw|averages F1,F2,... FROM TO: the
// same, then saves a picture of a chart window of the fields over the period.

#include "common/date_time.h"
#include "export/ansicht.h"
#include "ui/chart_window.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

std::vector<std::string> splitFields(const char* text) {
    std::vector<std::string> fields;
    std::stringstream stream(text);
    for (std::string field; std::getline(stream, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

// A chart window of the fields over the period, shown; none when the arguments do not fit.
QWidget* showChart(velmo::ui::TMainForm& window, char** args, int width, int height) {
    const bool raw = std::strcmp(args[0], "raw") == 0;
    const auto from = velmo::parseDate(args[2]);
    const auto to = velmo::parseDate(args[3]);
    if (!from || !to) {
        return nullptr;
    }
    const velmo::ViewTable kind = raw ? velmo::ViewTable::Raw : velmo::ViewTable::Averages;
    velmo::Ansicht choice(kind, raw ? window.rawTable() : window.averagesTable(),
                          window.program().attributes);
    choice.tickOnly(splitFields(args[1]));
    choice.setStart(*from);
    choice.setEnd(*to);
    velmo::ui::ChartWindow* chart = window.newChartWindow(kind);
    if (!chart->showChoice(choice)) {
        return nullptr;
    }
    chart->resize(width, height);
    chart->show();
    return chart;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: velmoclc-screenshot STATIONSORDNER BILD.png [BREITE HOEHE "
                             "[REITER | --chart raw|averages FELDER VON BIS]]\n");
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELMOClc"));
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int width = argc > 4 ? std::atoi(argv[3]) : 1024;
    const int height = argc > 4 ? std::atoi(argv[4]) : 640;
    const bool chart = argc > 9 && std::strcmp(argv[5], "--chart") == 0;

    velmo::ui::TMainForm window(argv[1]);
    if (!window.FormCreate()) {
        return 1;
    }
    if (argc > 5 && !chart) {
        window.showPage(std::atoi(argv[5]));
    }
    window.resize(width, height);
    window.show();
    QWidget* shown = &window;
    if (chart) {
        shown = showChart(window, argv + 6, width, height);
        if (shown == nullptr) {
            return 1;
        }
    }
    QTimer::singleShot(500, [&] {
        shown->grab().save(out);
        QApplication::quit();
    });
    return QApplication::exec();
}
