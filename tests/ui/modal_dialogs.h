#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

// Widget tests act on modal dialogs while the code under test runs them.
namespace velmo::testing {

// Runs the action once, on the modal dialog of the class (its Qt class name, e.g.
// "velmo::ui::TEinstellungenDialog1", or a class it derives from) as soon as it is shown.
inline void whenModal(const char* className, std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, className, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->inherits(className)) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start(10);
}

template <typename Dialog> void whenModal(std::function<void(Dialog*)> action) {
    whenModal(Dialog::staticMetaObject.className(),
              [action](QWidget* modal) { action(static_cast<Dialog*>(modal)); });
}

// The push button of the dialog with the object name.
inline QPushButton* button(QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace velmo::testing
