#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace velmo::ui {

// The progress window of long commands: a bar, a centred text line below it, a frame around
// both; the caller sets the caption.
class TPlausiProgressForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TPlausiProgressForm1(QWidget* parent = nullptr);

    void start(const QString& caption, long long maximum);
    void setPosition(long long position, const QString& line);

private:
    QProgressBar* bar_;
    QLabel* line_;
    long long scale_ = 1; // QProgressBar holds ints; very long runs are scaled down
};

} // namespace velmo::ui
