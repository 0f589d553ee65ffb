#pragma once

#include <string>
#include <string_view>

namespace velmo {

enum class MessageIcon { Warning, Information, Error, Question };

// The buttons of a message box, combinable as flags.
enum MessageButton : unsigned {
    ButtonOk = 1,
    ButtonCancel = 2,
    ButtonYes = 4,
    ButtonNo = 8,
    ButtonAbort = 16,
    ButtonRetry = 32,
    ButtonIgnore = 64,
};
using MessageButtons = unsigned;

// How the core talks to the user during a command: message boxes, questions, progress and
// cancelling. The desktop program, the batch tool and the tests each implement it; the core
// never opens a window and never blocks on anything else.
class Interaction {
public:
    virtual ~Interaction() = default;

    // Shows a message with its icon and buttons; answers the button chosen.
    virtual MessageButton showMessage(std::string_view text, MessageIcon icon,
                                      MessageButtons buttons) = 0;

    // Progress of a long command: a caption, a bar from 0 to maximum, a text line below it.
    virtual void beginProgress(std::string_view caption, long long maximum) = 0;
    virtual void setProgress(long long position, std::string_view line = {}) = 0;
    virtual void endProgress() = 0;

    // True when the user asked to stop the running command.
    virtual bool cancelRequested() = 0;

    // Shortcuts for the common boxes.
    void warning(std::string_view text) { showMessage(text, MessageIcon::Warning, ButtonOk); }
    void information(std::string_view text) {
        showMessage(text, MessageIcon::Information, ButtonOk);
    }
    void error(std::string_view text) { showMessage(text, MessageIcon::Error, ButtonOk); }
    bool askYesNo(std::string_view text) {
        return showMessage(text, MessageIcon::Question, ButtonYes | ButtonNo) == ButtonYes;
    }
};

} // namespace velmo
