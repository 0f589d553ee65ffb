#include "common/messages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmo {

namespace {

struct NumberedMessage {
    int number;
    std::string_view text;
};

// The numbered messages, sorted by number.
constexpr std::array<NumberedMessage, 0> kNumbered = {};

} // namespace

std::optional<std::string_view> messageText(int number) {
    const auto it = std::find_if(kNumbered.begin(), kNumbered.end(),
                                 [number](const NumberedMessage& m) { return m.number == number; });
    if (it == kNumbered.end()) {
        return std::nullopt;
    }
    return it->text;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            text += *(args.begin() + (next - '1'));
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace velmo
