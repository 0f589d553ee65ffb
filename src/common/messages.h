#pragma once

#include <optional>
#include <string_view>

namespace velmo {

// Every text the system shows lives here. Messages that carry a number in the message table
// (64928 to 65007) are looked up by number; the literal texts have names. All texts are UTF-8.
namespace msg {

// --- Start-up and tables --------------------------------------------------------------------
inline constexpr std::string_view kApplicationTitle = "VELMOClc";
inline constexpr std::string_view kSystemName = "Dozovavirazadir";
inline constexpr std::string_view kVersion = "V1.2";
inline constexpr std::string_view kNoTitle = "<keine Bezeichnung>";
inline constexpr std::string_view kNoStationName = "<kein Stationsname>";
inline constexpr std::string_view kNoName = "<kein Name>";
inline constexpr std::string_view kNoSite = "<kein Standort>";

} // namespace msg

// The text of a numbered message, or nothing for a number the table does not hold.
std::optional<std::string_view> messageText(int number);

} // namespace velmo
