#pragma once

#include "common/interaction.h"

class QWidget;

namespace velmo::ui {

class TPlausiProgressForm1;

// The desktop program's side of the conversation: modal message boxes and the progress
// window, centred on the main window.
class QtInteraction : public Interaction {
public:
    explicit QtInteraction(QWidget* parent);
    ~QtInteraction() override;

    MessageButton showMessage(std::string_view text, MessageIcon icon,
                              MessageButtons buttons) override;
    void beginProgress(std::string_view caption, long long maximum) override;
    void setProgress(long long position, std::string_view line) override;
    void endProgress() override;
    bool cancelRequested() override { return false; }

private:
    QWidget* parent_;
    TPlausiProgressForm1* progress_ = nullptr;
};

} // namespace velmo::ui
