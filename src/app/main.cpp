// velmoclc: the desktop program. Its directory is the program directory that holds
// sessions.ini and the files the system writes beside it.

#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELMOClc"));
    velmo::ui::TMainForm window(QCoreApplication::applicationDirPath().toStdString());
    window.show();
    return QApplication::exec();
}
