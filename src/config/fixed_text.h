#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmo {

// The records keep some texts in fixed buffers of the original layout (channel code 5, short
// text 4, station name 16, attribute texts 20 characters): longer input is cut to that many
// characters. Texts are UTF-8, so the cut counts characters, never splits one.
std::string cutToCharacters(std::string_view utf8, std::size_t maxCharacters);

} // namespace velmo
