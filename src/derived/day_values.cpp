/*
 * Applies the day rules shared by derived values. A field text becomes a reading, readings at or
 * below -999 count as missing, and a day range is judged by its share of missing records. A
 * positive result is rounded to one decimal before storage.
 */
#include "derived/day_values.h"

#include "common/number_text.h"

#include <cmath>

namespace velmo::derived {

std::optional<double> readingFromText(std::string_view fieldText) {
    if (fieldText == "#NV") {
        return std::nullopt;
    }
    if (auto value = parseReal(fieldText)) {
        return value;
    }
    // The second parser is tried only when the first finds no number.
    return parseRealWithPoint(fieldText);
}

bool isUsable(std::optional<double> reading) {
    return reading && *reading > -999.0;
}

std::optional<double> usableReading(std::optional<double> reading) {
    return isUsable(reading) ? reading : std::nullopt;
}

std::optional<double> missingSharePercent(int missingRecords, int records) {
    if (records <= 0) {
        return std::nullopt;
    }
    return 100.0 * missingRecords / records;
}

// For example, 3 missing of 12 gives 300 > 300, which is false, so exactly 25 % still passes.
bool hasTooManyGaps(int missingRecords, int records) {
    // Compared in whole numbers: 100 x missing / n > 25 without any rounding.
    return records <= 0 || 100L * missingRecords > 25L * records;
}

double roundForStorage(double value) {
    if (value <= 0.0) {
        return value;
    }
    // For example, 2.25 gives trunc(22.5 + 0.5) / 10 = 2.3.
    return std::trunc(10.0 * value + 0.5) / 10.0;
}

} // namespace velmo::derived
