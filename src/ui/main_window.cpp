#include "ui/main_window.h"

#include "common/messages.h"

namespace velmo::ui {

TMainForm::TMainForm(std::filesystem::path programDirectory, QWidget* parent)
    : QMainWindow(parent), programDirectory_(std::move(programDirectory)) {
    setWindowTitle(QString::fromUtf8(msg::kSystemName.data(),
                                     static_cast<qsizetype>(msg::kSystemName.size())));
    setMinimumSize(744, 480);
}

} // namespace velmo::ui
