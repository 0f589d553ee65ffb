/*
 * Carries the batch tool's messages, questions and progress to standard error. showMessage prints
 * a German label for the icon, then the text, and answers questions from answerYes_ without
 * reading any input. beginProgress decides once per run whether standard error is a terminal, and
 * setProgress and endProgress draw only while that holds. beginProgress must come before
 * setProgress, because it resets the maximum and the last percentage drawn.
 */
#include "batch/console_interaction.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace velmo::batch {

namespace {

// The message texts use "\r" as line break in places; a terminal wants "\n".
std::string forConsole(std::string_view text) {
    std::string out;
    // A lone "\r" becomes "\n", and in a "\r\n" pair the "\r" is dropped and the "\n" kept, so
    // "a\rb\r\nc" becomes "a\nb\nc".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                continue;
            }
            out += '\n';
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

MessageButton ConsoleInteraction::showMessage(std::string_view text, MessageIcon icon,
                                              MessageButtons buttons) {
    const char* prefix = "";
    switch (icon) {
    case MessageIcon::Warning:
        prefix = "Warnung: ";
        break;
    case MessageIcon::Error:
        prefix = "Fehler: ";
        break;
    case MessageIcon::Information:
        prefix = "Information: ";
        break;
    case MessageIcon::Question:
        prefix = "Frage: ";
        break;
    }
    std::cerr << prefix << forConsole(text) << '\n';
    // Only a question offering both Yes and No is answered from answerYes_, and the answer is
    // echoed.
    if ((buttons & ButtonYes) && (buttons & ButtonNo)) {
        const MessageButton answer = answerYes_ ? ButtonYes : ButtonNo;
        std::cerr << "Antwort: " << (answer == ButtonYes ? "Ja" : "Nein") << '\n';
        return answer;
    }
    // Other button sets return the first of Ok, No and Cancel they contain, and Ok when they
    // contain none.
    for (MessageButton fallback : {ButtonOk, ButtonNo, ButtonCancel}) {
        if (buttons & fallback) {
            return fallback;
        }
    }
    return ButtonOk;
}

void ConsoleInteraction::beginProgress(std::string_view caption, long long maximum) {
    terminal_ = isatty(STDERR_FILENO) != 0;
    maximum_ = maximum;
    lastPercent_ = -1;
    if (terminal_) {
        std::cerr << forConsole(caption) << '\n';
    }
}

void ConsoleInteraction::setProgress(long long position, std::string_view /*line*/) {
    if (!terminal_ || maximum_ <= 0) {
        return;
    }
    // The position is capped at the maximum, so the bar stops at 100; for example, position 250 of
    // 1000 gives 25 %, which is 12 of 50 cells filled.
    const int percent = static_cast<int>(100 * std::min(position, maximum_) / maximum_);
    // The line is redrawn only when the whole percentage changes, which keeps long runs from
    // flooding the terminal.
    if (percent == lastPercent_) {
        return;
    }
    lastPercent_ = percent;
    const int filled = percent / 2;
    std::cerr << '\r' << '[' << std::string(static_cast<std::size_t>(filled), '#')
              << std::string(static_cast<std::size_t>(50 - filled), ' ') << "] " << percent << " %"
              << std::flush;
}

void ConsoleInteraction::endProgress() {
    if (terminal_) {
        std::cerr << '\n';
    }
    // After this reset, setProgress draws nothing until the next beginProgress.
    terminal_ = false;
}

} // namespace velmo::batch
