#pragma once

#include "common/interaction.h"

namespace velmo::batch {

// The batch tool's side of the conversation: messages go to standard error in the system's
// own words, questions are answered "No" unless the command was told otherwise, and long runs
// draw a progress bar when standard error is a terminal.
class ConsoleInteraction : public Interaction {
public:
    explicit ConsoleInteraction(bool answerYes = false) : answerYes_(answerYes) {}

    void setAnswerYes(bool yes) { answerYes_ = yes; }

    MessageButton showMessage(std::string_view text, MessageIcon icon,
                              MessageButtons buttons) override;
    void beginProgress(std::string_view caption, long long maximum) override;
    void setProgress(long long position, std::string_view line) override;
    void endProgress() override;
    bool cancelRequested() override { return false; }

private:
    bool answerYes_;
    bool terminal_ = false;
    long long maximum_ = 0;
    int lastPercent_ = -1;
};

} // namespace velmo::batch
