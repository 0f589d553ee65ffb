// velmoclc-screenshot DIR OUT.png [WIDTH HEIGHT [TAB]]: starts the main window on the station folder
// DIR exactly as the desktop program does, lets it settle and saves a picture of it.

#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "Aufruf: velmoclc-screenshot STATIONSORDNER BILD.png [BREITE HOEHE [REITER]]\n");
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELMOClc"));
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int width = argc > 4 ? std::atoi(argv[3]) : 1024;
    const int height = argc > 4 ? std::atoi(argv[4]) : 640;

    velmo::ui::TMainForm window(argv[1]);
    if (!window.FormCreate()) {
        return 1;
    }
    if (argc > 5) {
        window.showPage(std::atoi(argv[5]));
    }
    window.resize(width, height);
    window.show();
    QTimer::singleShot(500, [&] {
        window.grab().save(out);
        QApplication::quit();
    });
    return QApplication::exec();
}
