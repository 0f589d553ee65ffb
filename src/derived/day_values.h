#pragma once

#include <optional>
#include <string_view>

namespace velmo::derived {

// Rules shared by the sunshine duration and the evaporation of a day: which raw readings count,
// when a day has too many gaps, and how a result is rounded for the averages table.

// Written into the averages table where a derived value cannot be computed.
inline constexpr double kMissingMarker = -999.9;

// A reading as a number, or none when its field text is "#NV" or not a number at all
// (decimal comma or point).
std::optional<double> readingFromText(std::string_view fieldText);

// A usable reading: there is a number and it is greater than -999.
bool isUsable(std::optional<double> reading);

// The usable reading, or none.
std::optional<double> usableReading(std::optional<double> reading);

// Share of the day range's records that are missing, in percent; none for an empty range.
std::optional<double> missingSharePercent(int missingRecords, int records);

// True when more than 25 % of the day range's records are missing (25 % itself is enough), and
// for an empty day range.
bool hasTooManyGaps(int missingRecords, int records);

// Rounding for storage: a positive value to one decimal with halves up (Int(10x + 0.5) / 10);
// zero, negative values and the missing marker pass unchanged.
double roundForStorage(double value);

} // namespace velmo::derived
