/*
 * Implements Interaction with Qt widgets. showMessage runs a modal QMessageBox titled with the
 * application name. The progress calls drive one TPlausiProgressForm1, created on the first
 * beginProgress, reused by later runs and deleted with this object. Button flags map to
 * QMessageBox standard buttons through kButtons in both directions. setProgress and endProgress do
 * nothing before the first beginProgress.
 */
#include "ui/qt_interaction.h"

#include "ui/progress_window.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace velmo::ui {

namespace {

// Message texts use "\r" and "\r\n" as line breaks in places; a message box wants "\n".
QString displayText(std::string_view text) {
    QString shown = qs(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Order matters: replacing "\r\n" first keeps one Windows line break from becoming two breaks.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// Each button flag is paired with its Qt button; the table builds the box's buttons and then maps
// the clicked button back.
constexpr std::pair<MessageButton, QMessageBox::StandardButton> kButtons[] = {
    {ButtonOk, QMessageBox::Ok},         {ButtonCancel, QMessageBox::Cancel},
    {ButtonYes, QMessageBox::Yes},       {ButtonNo, QMessageBox::No},
    {ButtonAbort, QMessageBox::Abort},   {ButtonRetry, QMessageBox::Retry},
    {ButtonIgnore, QMessageBox::Ignore},
};

} // namespace

QtInteraction::QtInteraction(QWidget* parent) : parent_(parent) {}

QtInteraction::~QtInteraction() {
    delete progress_;
}

MessageButton QtInteraction::showMessage(std::string_view text, MessageIcon icon,
                                         MessageButtons buttons) {
    QMessageBox box(parent_);
    box.setWindowTitle(QApplication::applicationName());
    box.setText(displayText(text));
    switch (icon) {
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    // ORs together the Qt button of every flag set in buttons.
    QMessageBox::StandardButtons standard;
    for (const auto& [ours, theirs] : kButtons) {
        if (buttons & ours) {
            standard |= theirs;
        }
    }
    box.setStandardButtons(standard);
    const int chosen = box.exec();
    for (const auto& [ours, theirs] : kButtons) {
        if (chosen == theirs) {
            return ours;
        }
    }
    // When the result matches no table entry, the answer falls back to Cancel if it was offered,
    // else No, else Ok.
    return (buttons & ButtonCancel) ? ButtonCancel : ((buttons & ButtonNo) ? ButtonNo : ButtonOk);
}

void QtInteraction::beginProgress(std::string_view caption, long long maximum) {
    if (progress_ == nullptr) {
        progress_ = new TPlausiProgressForm1(parent_);
    }
    // start resets the caption, range, bar and text, so a reused window begins empty.
    progress_->start(qs(caption), maximum);
    progress_->show();
    // Drawn at once, before the command starts work that processes no window messages.
    progress_->repaint();
}

void QtInteraction::setProgress(long long position, std::string_view line) {
    if (progress_ != nullptr) {
        // An empty line becomes a null QString, which setPosition takes as keeping the previous
        // text.
        progress_->setPosition(position, line.empty() ? QString() : qs(line));
    }
}

void QtInteraction::endProgress() {
    if (progress_ != nullptr) {
        progress_->hide();
    }
}

} // namespace velmo::ui
