/*
 * Builds fixed-width channel field names from blank-padded codes and compares names without regard
 * to letter case.
 */
#include "db/field_naming.h"

#include <algorithm>
#include <cctype>

namespace velmo {

std::string removeBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

std::string fieldName(std::string_view code, std::string_view suffix) {
    std::string name = removeBlanks(code);
    // A code of seven characters or more gets no padding: "abcdefg" and "Min" give "abcdefgMin",
    // ten characters.
    while (name.size() + suffix.size() < kFieldNameLength) {
        name += '_';
    }
    name += suffix;
    return name;
}

std::string fieldPrefix(std::string_view code) {
    std::string name = fieldName(code, "Min");
    // Removing the three letters of "Min" leaves the padded prefix, e.g. "rf____".
    name.resize(name.size() - 3);
    return name;
}

bool sameFieldName(std::string_view a, std::string_view b) {
    // The four-iterator std::equal also compares lengths, so "t2m" and "t2m___Min" differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace velmo
