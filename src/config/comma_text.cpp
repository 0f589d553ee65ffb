/*
 * Reads and writes the comma-list encoding. parseCommaText walks the text once with the position
 * p, taking an item and then the separator after it. formatCommaText joins items and quotes only
 * those that the reading would otherwise split or change, using quotedItem. wrapInQuotes adds the
 * outer quotes of the stored form without doubling anything.
 */
#include "config/comma_text.h"

namespace velmo {

namespace {

bool isSeparatorBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

bool endsUnquotedItem(char c) {
    return static_cast<unsigned char>(c) <= 32 || c == ',';
}

bool needsQuotes(std::string_view item) {
    for (char c : item) {
        if (static_cast<unsigned char>(c) <= 32 || c == '"' || c == ',') {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> parseCommaText(std::string_view text) {
    // A character with code 0 ends the text.
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> items;
    std::size_t p = 0;
    const auto skipBlanks = [&] {
        while (p < text.size() && isSeparatorBlank(text[p])) {
            ++p;
        }
    };
    skipBlanks();
    while (p < text.size()) {
        std::string item;
        // A quoted item with no closing quote runs to the end of the text and keeps what was read.
        if (text[p] == '"') {
            ++p;
            while (p < text.size()) {
                if (text[p] == '"') {
                    // A doubled quote inside gives one: "a""b" in quotes reads as a"b.
                    if (p + 1 < text.size() && text[p + 1] == '"') {
                        item += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            const std::size_t start = p;
            while (p < text.size() && !endsUnquotedItem(text[p])) {
                ++p;
            }
            // A quote after the first character of an unquoted item stays part of it: a"b reads as
            // a"b.
            item.assign(text.substr(start, p - start));
        }
        items.push_back(std::move(item));
        skipBlanks();
        // If the next character is not a comma, the loop starts a new item, so "a b" gives two
        // items.
        if (p < text.size() && text[p] == ',') {
            // Only a comma that is the very last character adds an empty item: "a," gives "a" and
            // "", while "a, " gives only "a".
            if (p + 1 == text.size()) {
                items.emplace_back();
            }
            ++p;
            skipBlanks();
        }
    }
    return items;
}

std::string formatCommaText(const std::vector<std::string>& items) {
    // Unquoted, this single empty item would read back as an empty list.
    if (items.size() == 1 && items.front().empty()) {
        return "\"\"";
    }
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        const std::string& item = items[i];
        if (!needsQuotes(item)) {
            text += item;
            continue;
        }
        text += quotedItem(item);
    }
    return text;
}

// For example, a"b becomes "a""b" with enclosing quotes.
std::string quotedItem(std::string_view item) {
    std::string text = "\"";
    for (char c : item) {
        text += c;
        if (c == '"') {
            text += '"';
        }
    }
    text += '"';
    return text;
}

std::string wrapInQuotes(std::string_view text) {
    std::string wrapped = "\"";
    wrapped += text;
    wrapped += '"';
    return wrapped;
}

} // namespace velmo
