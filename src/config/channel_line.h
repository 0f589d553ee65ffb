#pragma once

#include "config/ini_document.h"
#include "config/messprog.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// One channel line "MWn" of a measurement program section, split into its items.
struct ChannelLine {
    std::string key; // "MW1", "MW2", ...
    std::vector<std::string> items;
};

// The code of the precipitation channel, blank included: its daily value is a sum.
inline constexpr std::string_view kPrecipitationCode = "nied ";

// The channel lines MW1, MW2, ... up to the first one whose comma text is empty; lines after
// a gap are not read. Throws Failure when a line has fewer than ten items.
std::vector<ChannelLine> readChannelLines(const IniDocument& document, std::string_view section);

// The attribute record that start-up builds from a line: code, description and short text
// (each cut to 20 characters), the precipitation flag for exactly "nied ", the valid range
// from items 8 and 9. Throws Failure when item 8 or 9 is not a real.
TMerkmal toMerkmal(const ChannelLine& line, std::string_view section);

// The channel as the full read fills it from items 0 to 9. Throws Failure when item 4 or 5 is
// not an integer or one of items 6 to 9 is not a real.
TMesskanal toMesskanal(const ChannelLine& line, std::string_view section);

// The stored value of a channel: code text of the list entry, short text, description, second
// text, first number in decimal, "$" and the second number in upper-case hexadecimal with at
// least two digits, the four reals with two decimals; as comma text wrapped in double quotes.
std::string formatChannelLine(const std::string& code, const TMesskanal& channel);

} // namespace velmo
