/*
 * Stands in for the user. Messages and progress calls are recorded in the order they arrive,
 * message answers come from the queue that answer fills, and cancelRequested follows a poll count
 * set by cancelAfter. Positions set before any beginProgress are dropped.
 */
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

namespace velmo::testing {

MessageButton ScriptedInteraction::showMessage(std::string_view text, MessageIcon icon,
                                               MessageButtons buttons) {
    shown_.push_back({std::string(text), icon, buttons});
    if (!answers_.empty()) {
        const MessageButton answer = answers_.front();
        answers_.pop_front();
        // A scripted answer that the box does not offer fails the test but is still returned.
        EXPECT_NE(buttons & answer, 0u) << "scripted answer is not a button of: " << text;
        return answer;
    }
    for (MessageButton fallback : {ButtonOk, ButtonNo, ButtonCancel}) {
        if (buttons & fallback) {
            return fallback;
        }
    }
    return ButtonOk;
}

void ScriptedInteraction::beginProgress(std::string_view caption, long long maximum) {
    progress_.push_back({std::string(caption), maximum, {}, false});
}

void ScriptedInteraction::setProgress(long long position, std::string_view /*line*/) {
    if (!progress_.empty()) {
        progress_.back().positions.push_back(position);
    }
}

void ScriptedInteraction::endProgress() {
    if (!progress_.empty()) {
        progress_.back().ended = true;
    }
}

bool ScriptedInteraction::cancelRequested() {
    // The default of -1 never cancels. cancelAfter(2) answers false twice and then true on every
    // later poll.
    if (cancelAfterPolls_ < 0) {
        return false;
    }
    if (cancelAfterPolls_ == 0) {
        return true;
    }
    --cancelAfterPolls_;
    return false;
}

} // namespace velmo::testing
