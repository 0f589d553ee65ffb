#pragma once

#include <QMainWindow>
#include <filesystem>

namespace velmo::ui {

// The main window: the frame of every command of the system.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(std::filesystem::path programDirectory, QWidget* parent = nullptr);

private:
    std::filesystem::path programDirectory_;
};

} // namespace velmo::ui
