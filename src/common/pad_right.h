#pragma once

#include <string>
#include <string_view>

namespace velmo {

// The text padded with blanks or cut to exactly `width` characters (`PadRight`), as the
// column captions of the view dialogs and the lists of the quality control line up field
// names. Counts characters, not bytes: a UTF-8 "ä" is one character.
std::string padRight(std::string_view text, std::size_t width);

} // namespace velmo
