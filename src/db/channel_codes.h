#pragma once

#include <optional>
#include <string_view>

namespace velmo {

// The channel code of the precipitation channel (summed instead of averaged) and of the
// battery voltage (treated specially by the quality-control settings).
inline constexpr std::string_view kPrecipitationCode = "nied ";
inline constexpr std::string_view kBatteryCode = "akku ";

// The parameter name of a channel code that the system knows ("t2m  " -> "Lufttemperatur 1").
// Codes are compared exactly, trailing blanks included; other codes have no name.
std::optional<std::string_view> knownParameterName(std::string_view code);

} // namespace velmo
