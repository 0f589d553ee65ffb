/*
 * Parses a command's options by taking each one out of args, so whatever is left after all the
 * takes is unknown and requireNoMore reports it. The typed takes build on takeOption and turn a
 * bad value into a UsageError.
 */
#include "batch/command.h"

#include "common/messages.h"
#include "common/number_text.h"

#include <algorithm>

namespace velmo::batch {

std::optional<std::string> CommandContext::takeOption(const std::string& name) {
    // Only the first occurrence is taken. A repeated option stays in args and is reported by
    // requireNoMore.
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) {
        return std::nullopt;
    }
    if (it + 1 == args.end()) {
        throw UsageError{"Die Option " + name + " braucht einen Wert."};
    }
    // The next word is the value even when it begins with "--".
    std::string value = *(it + 1);
    args.erase(it, it + 2);
    return value;
}

std::optional<Date> CommandContext::takeDateOption(const std::string& name) {
    const auto text = takeOption(name);
    if (!text) {
        return std::nullopt;
    }
    const auto date = parseDate(*text);
    if (!date) {
        throw UsageError{std::string(msg::kBadOptionValue) + name + ": " + *text};
    }
    return date;
}

std::optional<std::vector<std::string>> CommandContext::takeListOption(const std::string& name) {
    const auto text = takeOption(name);
    if (!text) {
        return std::nullopt;
    }
    std::vector<std::string> items;
    std::size_t start = 0;
    // `<=` lets the part after the last comma be read. Example: "a,,b," gives "a", skips the empty
    // item, gives "b", and ends at start 6. An empty value gives an empty list, not nullopt.
    while (start <= text->size()) {
        const auto end = std::min(text->find(',', start), text->size());
        if (end > start) {
            items.push_back(text->substr(start, end - start));
        }
        start = end + 1;
    }
    return items;
}

std::optional<int> CommandContext::takeIntegerOption(const std::string& name, int low, int high) {
    const auto text = takeOption(name);
    if (!text) {
        return std::nullopt;
    }
    const auto value = parseInteger(*text);
    // Both bounds are inclusive; a text that is no number fails the same way as one out of range.
    if (!value || *value < low || *value > high) {
        throw UsageError{std::string(msg::kBadOptionValue) + name + ": " + *text};
    }
    return value;
}

bool CommandContext::takeFlag(const std::string& name) {
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) {
        return false;
    }
    // A flag has no value, so only the name is removed.
    args.erase(it);
    return true;
}

void CommandContext::requireNoMore() const {
    if (!args.empty()) {
        throw UsageError{"Unbekannte Option: " + args.front()};
    }
}

} // namespace velmo::batch
