#pragma once

#include "common/interaction.h"

#include <deque>
#include <string>
#include <vector>

namespace velmo::testing {

// An Interaction for tests: records every message and progress step, answers from a script.
// A message without a scripted answer gets the first of Ok, No, Cancel that the box offers.
class ScriptedInteraction : public Interaction {
public:
    struct Shown {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    struct Progress {
        std::string caption;
        long long maximum = 0;
        std::vector<long long> positions;
        bool ended = false;
    };

    void answer(MessageButton button) { answers_.push_back(button); }
    void cancelAfter(int polls) { cancelAfterPolls_ = polls; }

    const std::vector<Shown>& shown() const { return shown_; }
    const std::vector<Progress>& progress() const { return progress_; }

    MessageButton showMessage(std::string_view text, MessageIcon icon,
                              MessageButtons buttons) override;
    void beginProgress(std::string_view caption, long long maximum) override;
    void setProgress(long long position, std::string_view line) override;
    void endProgress() override;
    bool cancelRequested() override;

private:
    std::deque<MessageButton> answers_;
    std::vector<Shown> shown_;
    std::vector<Progress> progress_;
    int cancelAfterPolls_ = -1;
};

} // namespace velmo::testing
