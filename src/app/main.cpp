// velmoclc: the desktop program. Its directory is the program directory that holds
// sessions.ini and the files the system writes beside it.

#include "ui/main_window.h"
#include "ui/splash_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELMOClc"));

    auto* splash = new velmo::ui::TSplashFenster;
    splash->show();
    splash->repaint();

    velmo::ui::TMainForm window(QCoreApplication::applicationDirPath().toStdString());
    if (!window.FormCreate()) {
        delete splash;
        return 0;
    }
    velmo::ui::TSplashFenster::pause();
    delete splash;

    window.showMaximized();
    return QApplication::exec();
}
