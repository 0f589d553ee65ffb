#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Comma text: the list encoding of sessions.ini values.
//
// Reading: characters with codes 1 to 32 before an item are skipped. An item that starts with
// a double quote runs to the matching closing quote (a doubled quote inside stands for one);
// any other item runs up to the next comma or character with a code of 32 or less, so a blank
// between two unquoted items separates them like a comma. A comma that is the last character
// adds a final empty item.
std::vector<std::string> parseCommaText(std::string_view text);

// Writing: items joined with ","; an item holding a blank, a control character, a double
// quote or a comma is enclosed in double quotes with its quotes doubled. A list whose only
// item is empty is written as two double quotes; an empty list as the empty string.
std::string formatCommaText(const std::vector<std::string>& items);

// One item in double quotes with its quotes doubled, as the writing encloses it.
std::string quotedItem(std::string_view item);

// The form the system stores a comma text in: wrapped once more in double quotes, which the
// INI reading drops again.
std::string wrapInQuotes(std::string_view text);

} // namespace velmo
