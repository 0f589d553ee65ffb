#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace velmo::testing {

// With VELMO_SCREENSHOT_DIR naming a folder, a picture of the widget is saved there under the
// file name, to be looked at; otherwise nothing happens.
inline void screenshot(QWidget* widget, const QString& fileName) {
    const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        widget->grab().save(folder + QLatin1Char('/') + fileName);
    }
}

} // namespace velmo::testing
