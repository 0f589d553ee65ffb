/*
 * Converts between the MWn lines of a measurement program section and the records built from them.
 * readChannelLines splits the numbered keys into items. toMerkmal and toMesskanal turn items into
 * fields and throw Failure naming the key, the section, the 1-based item number and the item text.
 * formatChannelLine writes a channel back as comma text wrapped in quotes. The converters index
 * items 0 to 9 without checking, so they expect lines that have passed readChannelLines.
 */
#include "config/channel_line.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "config/comma_text.h"
#include "config/fixed_text.h"
#include "config/session_file.h"

#include <cstdio>

namespace velmo {

namespace {

// Items 0 to 9 must be present in every line.
constexpr std::size_t kItemCount = 10;

double realItem(const ChannelLine& line, std::string_view section, std::size_t item) {
    const auto value = parseReal(line.items[item]);
    if (!value) {
        // item + 1 makes the message count items from one.
        throw Failure(fillIn(msg::kChannelItemNotReal,
                             {line.key, section, std::to_string(item + 1), line.items[item]}));
    }
    return *value;
}

std::int32_t integerItem(const ChannelLine& line, std::string_view section, std::size_t item) {
    const auto value = parseInteger(line.items[item]);
    if (!value) {
        throw Failure(fillIn(msg::kChannelItemNotInteger,
                             {line.key, section, std::to_string(item + 1), line.items[item]}));
    }
    return *value;
}

std::string hexItem(std::int32_t value) {
    char buffer[16];
    // The cast to unsigned prints a negative number as its 32-bit pattern: -1 gives "$FFFFFFFF",
    // which parseInteger reads back as -1, and 10 gives "$0A".
    std::snprintf(buffer, sizeof buffer, "$%02X", static_cast<unsigned>(value));
    return buffer;
}

} // namespace

std::vector<ChannelLine> readChannelLines(const IniDocument& document, std::string_view section) {
    std::vector<ChannelLine> lines;
    // No upper bound on n: the loop ends at the first empty line. With MW1, MW2 and MW4 present it
    // returns two lines.
    for (int n = 1;; ++n) {
        ChannelLine line{std::string(key::kChannelPrefix) + std::to_string(n), {}};
        line.items = parseCommaText(document.text(section, line.key, ""));
        if (line.items.empty()) {
            return lines;
        }
        if (line.items.size() < kItemCount) {
            // The message quotes the line's raw stored text, read again from the document.
            throw Failure(fillIn(msg::kChannelLineTooShort,
                                 {line.key, section, std::to_string(line.items.size()),
                                  document.text(section, line.key, "")}));
        }
        lines.push_back(std::move(line));
    }
}

TMerkmal toMerkmal(const ChannelLine& line, std::string_view section) {
    constexpr std::size_t kTextLength = 20;
    TMerkmal merkmal;
    merkmal.code = cutToCharacters(line.items[0], kTextLength);
    merkmal.description = cutToCharacters(line.items[2], kTextLength);
    merkmal.shortText = cutToCharacters(line.items[1], kTextLength);
    // The flag compares the uncut item 0, so only exactly "nied " with its blank counts.
    merkmal.precipitationFlag = line.items[0] == kPrecipitationCode ? 1 : 0;
    merkmal.rangeMin = realItem(line, section, 8);
    merkmal.rangeMax = realItem(line, section, 9);
    return merkmal;
}

TMesskanal toMesskanal(const ChannelLine& line, std::string_view section) {
    TMesskanal channel;
    // Code and short text are cut to 5 and 4 characters; description and second text are kept
    // whole.
    channel.code = cutToCharacters(line.items[0], 5);
    channel.shortText = cutToCharacters(line.items[1], 4);
    channel.description = line.items[2];
    channel.secondText = line.items[3];
    channel.firstNumber = integerItem(line, section, 4);
    channel.secondNumber = integerItem(line, section, 5);
    // The reals come from items 6 onward, one per element, narrowed to float.
    for (std::size_t k = 0; k < channel.reals.size(); ++k) {
        channel.reals[k] = static_cast<float>(realItem(line, section, 6 + k));
    }
    return channel;
}

std::string formatChannelLine(const std::string& code, const TMesskanal& channel) {
    // The code argument, not channel.code, is written first.
    std::vector<std::string> items = {code,
                                      channel.shortText,
                                      channel.description,
                                      channel.secondText,
                                      std::to_string(channel.firstNumber),
                                      hexItem(channel.secondNumber)};
    for (float real : channel.reals) {
        // Two decimals with a comma: 1.5f gives "1,50".
        items.push_back(formatFixed(real, 2));
    }
    // Items are quoted as needed by the comma text, and the whole text is then wrapped once more.
    return wrapInQuotes(formatCommaText(items));
}

} // namespace velmo
