#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// The quality-control entry of one parameter: the tested channel, its three limits and the
// further channels shown with it. The limits are kept as the texts they are stored as; the
// limits dialog stores its fields' texts and the test run converts them.
struct TQKEintrag {
    std::string code;        // channel code exactly as in the channel list ("t2m  "), or empty
    std::string lower;       // lower limit, whole number in decimal
    std::string upper;       // upper limit
    std::string variability; // largest change allowed between two consecutive raw records
    std::vector<std::string> furtherChannels; // shown and stored only; the run tests the code

    // An entry is set when it names a tested channel or has a lower limit.
    bool isSet() const { return !code.empty() || !lower.empty(); }
};

// A limit text as a whole number (decimal, or hexadecimal after "$"); nothing when it is
// empty or not a whole number.
std::optional<int> limitValue(std::string_view text);

} // namespace velmo
