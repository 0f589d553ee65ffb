#pragma once

#include <string_view>

namespace velmo {

// A raw reading of -999 or less is missing; the logger software also writes the text "#NV".
inline constexpr double kMissingReading = -999.0;
inline constexpr std::string_view kNoValueText = "#NV";

// The marker of a day with too few readings, and of a derived value that cannot be computed.
inline constexpr double kMissingAverage = -999.9;

// True for a raw reading that marks a missing value (-999 or less).
inline bool isMissingReading(double value) {
    return value <= kMissingReading;
}

} // namespace velmo
