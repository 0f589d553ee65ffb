#pragma once

#include "common/interaction.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace velmo::ui {

// "Berechnung", the progress dialog of the recalculation: a smooth bar, a date field that
// cannot be edited, "&Abbruch", "&OK" (default; enabled once the recalculation has finished)
// and "&Info" (always disabled).
class TAnimateDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAnimateDlg(QWidget* parent = nullptr);

    // Shown without waiting, the bar from 0 to maximum; clears "cancelled" (FormActivate).
    void start(long long maximum);
    void setPosition(long long position, const QString& dateText);
    // The bar at its maximum, "&OK" enabled; modal until the user presses it.
    void showFinished();
    bool cancelled() const { return cancelled_; }

    QPushButton* button(const char* objectName) const;
    QProgressBar* bar() const { return bar_; }
    QLineEdit* dateField() const { return date_; }

private:
    void Button1Click();

    QProgressBar* bar_;
    QLineEdit* date_;
    QPushButton* ok_;
    bool cancelled_ = false;
};

// The recalculation's side of the conversation: progress and cancel through the dialog,
// messages through the main window's Interaction.
class AnimateInteraction : public Interaction {
public:
    AnimateInteraction(TAnimateDlg& dialog, Interaction& messages)
        : dialog_(dialog), messages_(messages) {}

    MessageButton showMessage(std::string_view text, MessageIcon icon,
                              MessageButtons buttons) override {
        return messages_.showMessage(text, icon, buttons);
    }
    void beginProgress(std::string_view caption, long long maximum) override;
    void setProgress(long long position, std::string_view line) override;
    void endProgress() override;
    // Lets pending window events be handled, so that a press of "&Abbruch" takes effect.
    bool cancelRequested() override;

private:
    TAnimateDlg& dialog_;
    Interaction& messages_;
};

} // namespace velmo::ui
