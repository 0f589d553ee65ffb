#pragma once

#include <string>
#include <string_view>

namespace velmo {

// Length of a channel field name built from a code and a three-letter suffix: a six-character
// prefix ("t2m___") and the suffix ("Min").
inline constexpr std::size_t kFieldNameLength = 9;

// The text without any blank ("a b" -> "ab").
std::string removeBlanks(std::string_view text);

// Field name of a channel aggregate: the code without blanks, "_" appended until code and suffix
// together are nine characters long, then the suffix ("t2m  ", "Med" -> "t2m___Med"). Works the
// same with the upper-case suffixes ("MED", "ANZ").
std::string fieldName(std::string_view code, std::string_view suffix);

// The six-character field prefix of a channel code ("rf   " -> "rf____").
std::string fieldPrefix(std::string_view code);

// Field names are compared without regard to letter case (ASCII).
bool sameFieldName(std::string_view a, std::string_view b);

} // namespace velmo
