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

} // namespace velmo
