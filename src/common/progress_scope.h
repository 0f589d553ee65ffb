#pragma once

#include "common/interaction.h"

#include <string_view>

namespace velmo {

// The progress display of a long command, ended however the command ends.
class ProgressScope {
public:
    ProgressScope(Interaction& interaction, std::string_view caption, long long maximum)
        : interaction_(interaction) {
        interaction_.beginProgress(caption, maximum);
    }
    ~ProgressScope() { end(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    void set(long long position) { interaction_.setProgress(position); }
    // Ends the display before the scope does (before a closing message).
    void end() {
        if (running_) {
            running_ = false;
            interaction_.endProgress();
        }
    }

private:
    Interaction& interaction_;
    bool running_ = true;
};

} // namespace velmo
