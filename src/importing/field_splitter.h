#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// The separator of a delimited text, found from its header line: TAB when the line holds one,
// else ";" when it holds one, else ",". Characters inside double quotes do not count.
char detectSeparator(std::string_view headerLine);

// Splits a line at the separator into fields (views into the line or into storage). A field
// in double quotes may hold the separator; "" inside it is one quote. Blanks around a field
// stay; the value readers drop them.
void splitFields(std::string_view line, char separator, std::vector<std::string_view>& fields,
                 std::deque<std::string>& storage);

} // namespace velmo
