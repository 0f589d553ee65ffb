/*
 * Reads and writes the quality-control settings of one program section in the sessions file:
 * twelve QKn entries and one Status list of channel code and flag pairs. Reading splits each key's
 * comma text into items and turns them into a TQKEintrag, checking the five fixed items and the
 * declared count of further channels. Writing removes the twelve keys, adds them again and formats
 * entries and flags back into quoted comma text through storedItems. The overloads that take a
 * directory wrap the document ones with one load, or one load and one save.
 */
#include "qc/quality_limits.h"

#include "common/failure.h"
#include "common/messages.h"
#include "config/comma_text.h"
#include "config/session_file.h"

namespace velmo {

namespace {

// Items 0 to 4 are fixed; any further channels start at index 5, and item 4 says how many of them
// there are.
constexpr std::size_t kFixedItems = 5; // code, lower, upper, variability, count

// The items in their stored form: each in double quotes, joined with commas, the whole
// wrapped once more so that the outer pair is dropped again on reading.
std::string storedItems(const std::vector<std::string>& items) {
    // Each item goes through quotedItem and is joined with commas, then the whole passes through
    // wrapInQuotes. An empty list gives wrapInQuotes(""), the same text an unset entry produces.
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += quotedItem(items[i]);
    }
    return wrapInQuotes(text);
}

TQKEintrag parseEntry(const std::vector<std::string>& items, const std::string& key,
                      std::string_view section, std::string_view value) {
    // A non-empty entry with fewer than five items is rejected rather than padded, and the error
    // message includes the raw value.
    if (items.size() < kFixedItems) {
        throw Failure(
            fillIn(msg::kQcEntryTooShort, {key, section, std::to_string(items.size()), value}));
    }
    const std::optional<int> count = limitValue(items[4]);
    // The count must parse through limitValue and be at least 0. A count that cannot be read, or a
    // negative one, throws before any further channel is looked at.
    if (!count || *count < 0) {
        throw Failure(fillIn(msg::kQcCountNotInteger, {key, section, items[4]}));
    }
    const std::size_t further = items.size() - kFixedItems;
    // Example: seven items with a count of 3 leave two further items, and 2 < 3 throws. With nine
    // items and a count of 3, items 8 and 9 are not checked.
    if (further < static_cast<std::size_t>(*count)) {
        throw Failure(fillIn(msg::kQcTooFewChannels,
                             {key, section, std::to_string(*count), std::to_string(further)}));
    }
    TQKEintrag entry;
    entry.code = items[0];
    entry.lower = items[1];
    entry.upper = items[2];
    entry.variability = items[3];
    // Only the first count further items are kept; any items after them are dropped without a
    // message.
    entry.furtherChannels.assign(items.begin() + kFixedItems, items.begin() + kFixedItems + *count);
    return entry;
}

} // namespace

std::string qkKey(int parameterNumber) {
    return std::string(key::kQKPrefix) + std::to_string(parameterNumber);
}

std::array<TQKEintrag, kQKParameterCount> readQKEntries(const IniDocument& document,
                                                        std::string_view section) {
    std::array<TQKEintrag, kQKParameterCount> entries;
    for (int n = 1; n <= kQKParameterCount; ++n) {
        const std::string key = qkKey(n);
        const std::string value = document.text(section, key, "");
        const std::vector<std::string> items = parseCommaText(value);
        // An empty comma text leaves the default-constructed entry in place. Any other text must
        // parse, or the Failure ends the whole read.
        if (!items.empty()) {
            entries[n - 1] = parseEntry(items, key, section, value);
        }
    }
    return entries;
}

std::vector<QKStatusPair> readQKStatus(const IniDocument& document, std::string_view section,
                                       const std::vector<std::string>& channelCodes) {
    const std::vector<std::string> items =
        parseCommaText(document.text(section, key::kQKStatus, ""));
    std::vector<QKStatusPair> status;
    status.reserve(channelCodes.size());
    for (std::size_t i = 0; i < channelCodes.size(); ++i) {
        // Each pair starts as the channel's own code with flag "0", and stored items override it.
        // Example: channels A, B, C and Status items x, 1, y give (x, "1"), (y, "0") and (C, "0").
        // A stored code replaces the channel code even when the two differ.
        QKStatusPair pair{channelCodes[i], "0"};
        if (2 * i < items.size()) {
            pair.code = items[2 * i];
        }
        if (2 * i + 1 < items.size()) {
            pair.flag = items[2 * i + 1];
        }
        status.push_back(std::move(pair));
    }
    return status;
}

QualityLimits readQualityLimits(const IniDocument& document, std::string_view section,
                                const std::vector<std::string>& channelCodes) {
    QualityLimits limits;
    limits.entries = readQKEntries(document, section);
    limits.status = readQKStatus(document, section, channelCodes);
    return limits;
}

std::string formatQKEntry(const TQKEintrag& entry) {
    // An unset entry is written as an empty quoted text, so on reading it parses to no items and
    // stays unset.
    if (!entry.isSet()) {
        return wrapInQuotes("");
    }
    std::vector<std::string> items = {entry.code, entry.lower, entry.upper, entry.variability,
                                      std::to_string(entry.furtherChannels.size())};
    items.insert(items.end(), entry.furtherChannels.begin(), entry.furtherChannels.end());
    return storedItems(items);
}

std::string formatQKStatus(const std::vector<QKStatusPair>& status, std::size_t channelCount) {
    std::vector<std::string> items;
    // At most channelCount pairs are written, and fewer when status is shorter; pairs beyond
    // channelCount are dropped from the file.
    for (std::size_t i = 0; i < channelCount && i < status.size(); ++i) {
        items.push_back(status[i].code);
        items.push_back(status[i].flag);
    }
    return storedItems(items);
}

void writeQualityLimits(IniDocument& document, std::string_view section,
                        const QualityLimits& limits, std::size_t channelCount) {
    // All twelve keys are removed before any is written. limits.entry(n) uses at(), so n from 1 to
    // 12 maps to index 0 to 11.
    for (int n = 1; n <= kQKParameterCount; ++n) {
        document.removeKey(section, qkKey(n));
    }
    for (int n = 1; n <= kQKParameterCount; ++n) {
        document.setValue(section, qkKey(n), formatQKEntry(limits.entry(n)));
    }
    document.setValue(section, key::kQKStatus, formatQKStatus(limits.status, channelCount));
}

QualityLimits readQualityLimits(const std::filesystem::path& programDirectory,
                                std::string_view section,
                                const std::vector<std::string>& channelCodes) {
    return readQualityLimits(sessionFile(programDirectory).load(), section, channelCodes);
}

void writeQualityLimits(const std::filesystem::path& programDirectory, std::string_view section,
                        const QualityLimits& limits, std::size_t channelCount) {
    const IniFile file = sessionFile(programDirectory);
    IniDocument document = file.load();
    writeQualityLimits(document, section, limits, channelCount);
    file.save(document);
}

} // namespace velmo
