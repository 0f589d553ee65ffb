/*
 * Builds the start-up splash window: a picture painted in code, the system name in an enlarged
 * bold font and a version line, stacked vertically and centred on the primary screen. pause lets
 * the window repaint while start-up work holds the main thread, by sleeping and handling events in
 * turn.
 */
#include "ui/splash_window.h"

#include "common/messages.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace velmo::ui {

namespace {

// The picture of the splash window: a sun over a field, drawn rather than shipped.
QPixmap splashPicture() {
    // Painted onto a 280 x 200 pixmap: a sky fill, a sun disc of radius 34, and a field over the
    // lower 70 rows.
    QPixmap picture(280, 200);
    picture.fill(QColor(0xCF, 0xE8, 0xF7));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF6, 0xC3, 0x28));
    painter.drawEllipse(QPointF(200, 70), 34, 34);
    painter.setBrush(QColor(0x5E, 0x9E, 0x3A));
    painter.drawRect(0, 130, 280, 70);
    painter.setPen(QPen(QColor(0x3F, 0x73, 0x24), 2));
    // Each furrow runs from x on the bottom edge up to y 132, pulled to a third of its distance
    // from the centre 140. For x = 10, (10 - 140) / 3 truncates to -43, so the top end sits at 97.
    for (int x = 10; x < 280; x += 18) {
        painter.drawLine(x, 200, 140 + (x - 140) / 3, 132);
    }
    return picture;
}

} // namespace

TSplashFenster::TSplashFenster(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(qs(msg::kSystemName));
    setFixedSize(322, 363);
    setCursor(Qt::WaitCursor);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(splashPicture());
    picture->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(qs(msg::kSystemName), this);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* version =
        new QLabel(QApplication::applicationName() + QLatin1Char(' ') + qs(msg::kVersion), this);
    version->setObjectName(QStringLiteral("VersionLabel"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addWidget(title);
    layout->addWidget(version);

    // Subtracting the window's own centre puts its centre on that of the available screen area,
    // using the fixed size set above; without a primary screen the window is not moved.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TSplashFenster::pause() {
    // The thread is blocked for each 100 ms. Handling events between the sleeps lets the window
    // paint and react during the wait.
    for (int round = 0; round < 5; ++round) {
        QThread::msleep(100);
        QApplication::processEvents();
    }
}

} // namespace velmo::ui
