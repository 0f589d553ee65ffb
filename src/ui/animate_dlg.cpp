/*
 * Provides a progress dialog for a long run and an Interaction adapter that drives it.
 * beginProgress starts the dialog, setProgress moves the bar and shows a text line, and
 * cancelRequested processes events so the abort button can be clicked during the run. endProgress
 * hides the dialog only after an abort. showFinished fills the bar and waits modally for OK once
 * the run is complete.
 */
#include "ui/animate_dlg.h"

#include "common/messages.h"
#include "ui/qt_text.h"
#include "ui/record_labels.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo::ui {

TAnimateDlg::TAnimateDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TAnimateDlg"));
    setWindowTitle(qs(msg::kAnimateCaption));
    // While it runs, the rest of the program takes no input.
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    bar_ = new QProgressBar(this);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(300);
    layout->addWidget(bar_);
    date_ = new QLineEdit(this);
    date_->setObjectName(QStringLiteral("DateEdit"));
    date_->setReadOnly(true);
    date_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(date_);
    auto* buttons = new QHBoxLayout;
    // The abort button is not wired to reject; Button1Click only sets the flag and hides the
    // dialog.
    auto* abort = dialogButton(this, "Button1", msg::kAnimateAbort);
    ok_ = dialogButton(this, "OKBtn", msg::kOkButton);
    ok_->setDefault(true);
    auto* info = dialogButton(this, "InfoBtn", msg::kAnimateInfo);
    // The info button starts disabled and is never enabled here.
    info->setEnabled(false);
    buttons->addWidget(abort);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(info);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(abort, &QPushButton::clicked, this, &TAnimateDlg::Button1Click);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

// Looks the button up among the dialog's children by object name, so it returns null for a name
// that was never given.
QPushButton* TAnimateDlg::button(const char* objectName) const {
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

void TAnimateDlg::start(long long maximum) {
    cancelled_ = false;
    ok_->setEnabled(false);
    bar_->setRange(0, static_cast<int>(maximum));
    bar_->setValue(0);
    date_->clear();
    // show() does not block, so the caller keeps running its loop while the modal dialog is
    // visible.
    show();
}

void TAnimateDlg::setPosition(long long position, const QString& dateText) {
    date_->setText(dateText);
    bar_->setValue(static_cast<int>(position));
    // repaint() paints at once, so the dialog updates even while the run is not returning to the
    // event loop.
    repaint();
}

void TAnimateDlg::showFinished() {
    bar_->setValue(bar_->maximum());
    ok_->setEnabled(true);
    // exec() blocks until OK accepts, now that OK is enabled.
    exec();
}

void TAnimateDlg::Button1Click() {
    cancelled_ = true;
    hide();
}

void AnimateInteraction::beginProgress(std::string_view /*caption*/, long long maximum) {
    dialog_.start(maximum);
}

void AnimateInteraction::setProgress(long long position, std::string_view line) {
    dialog_.setPosition(position, qs(line));
}

void AnimateInteraction::endProgress() {
    // The finished state and its "&OK" are the caller's, once the run has completed.
    if (dialog_.cancelled()) {
        dialog_.hide();
    }
}

bool AnimateInteraction::cancelRequested() {
    // Processing events here is what lets a click on abort reach Button1Click between steps of the
    // run.
    QCoreApplication::processEvents();
    return dialog_.cancelled();
}

} // namespace velmo::ui
