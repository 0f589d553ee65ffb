#pragma once

#include <QWidget>

namespace velmo::ui {

// The window shown while the program starts: borderless, on top, centred, 322 x 363.
class TSplashFenster : public QWidget {
    Q_OBJECT
public:
    explicit TSplashFenster(QWidget* parent = nullptr);

    // Five rounds of waiting 100 ms and processing the pending window messages.
    static void pause();
};

} // namespace velmo::ui
