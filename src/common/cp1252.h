#pragma once

#include <string>
#include <string_view>

namespace velmo {

// The files the system shares with other programs (sessions.ini, exports, logs) hold
// Windows-1252 bytes; inside the program every text is UTF-8.
std::string cp1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold become "?".
std::string utf8ToCp1252(std::string_view text);

} // namespace velmo
