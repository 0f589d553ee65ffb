/*
 * Shows the progress of a long command in a small fixed-size modal dialog. start sets the caption
 * and range, then each setPosition moves the bar and may replace the text line. Positions are long
 * long while QProgressBar holds ints, so start picks a scale that setPosition divides by.
 */
#include "ui/progress_window.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <limits>

namespace velmo::ui {

TPlausiProgressForm1::TPlausiProgressForm1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    auto* inner = new QVBoxLayout(frame);
    bar_ = new QProgressBar(frame);
    bar_->setTextVisible(false);
    line_ = new QLabel(frame);
    line_->setAlignment(Qt::AlignCenter);
    inner->addWidget(bar_);
    inner->addWidget(line_);
    outer->addWidget(frame);
    setFixedSize(380, 110);
}

void TPlausiProgressForm1::start(const QString& caption, long long maximum) {
    setWindowTitle(caption);
    scale_ = 1;
    // Doubles the scale until maximum/scale fits in an int; e.g. maximum 5,000,000,000 needs scale
    // 4, giving a range of 1,250,000,000.
    while (maximum / scale_ > std::numeric_limits<int>::max()) {
        scale_ *= 2;
    }
    bar_->setRange(0, static_cast<int>(maximum / scale_));
    bar_->setValue(0);
    line_->clear();
}

void TPlausiProgressForm1::setPosition(long long position, const QString& line) {
    // Clamped to the bar's maximum, so positions past the announced maximum keep the bar full.
    bar_->setValue(static_cast<int>(std::min<long long>(position / scale_, bar_->maximum())));
    // A null string keeps the previous text line.
    if (!line.isNull()) {
        line_->setText(line);
    }
    // The run does not process window messages; the window is repainted explicitly.
    repaint();
}

} // namespace velmo::ui
