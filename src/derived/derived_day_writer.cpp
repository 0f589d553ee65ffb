/*
 * Writes one day's derived values into the current averages record. It first collects only the
 * fields whose stored value differs, so an unchanged record is neither edited nor posted. Texts
 * are compared by their edit text, numbers against the rounded stored value.
 */
#include "derived/derived_day_writer.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace velmo::derived {

namespace {

// Only a double or an int64 with the same value counts as equal. Any other alternative, such as an
// empty field, differs, so that field is written.
bool sameNumber(const FieldValue& stored, double value) {
    if (const auto* number = std::get_if<double>(&stored)) {
        return *number == value;
    }
    if (const auto* whole = std::get_if<std::int64_t>(&stored)) {
        return static_cast<double>(*whole) == value;
    }
    return false;
}

} // namespace

double storedValue(double value) {
    // Non-finite values become the missing marker before rounding, so the comparison and the write
    // see the same number.
    return std::isfinite(value) ? roundForStorage(value) : kMissingMarker;
}

bool writeDerivedDay(Table& averages, const DerivedColumns& columns, const DerivedDay& day) {
    std::vector<std::pair<int, const std::string*>> texts;
    std::vector<std::pair<int, double>> numbers;
    const auto text = [&](int field, const std::string& value) {
        if (editTextOf(averages.value(field)) != value) {
            // The pointer refers into `day`, which the caller keeps alive until the writes below
            // finish.
            texts.emplace_back(field, &value);
        }
    };
    const auto number = [&](const std::optional<int>& field, double value, bool always) {
        if (field && (always || !sameNumber(averages.value(*field), storedValue(value)))) {
            numbers.emplace_back(*field, storedValue(value));
        }
    };
    text(columns.sunrise, day.sun.sunriseText);
    text(columns.sunset, day.sun.sunsetText);
    text(columns.dayLength, day.sun.dayLengthText);
    number(columns.sunshine, day.sunshineHours, false);
    number(columns.vegetation, day.vegetationMm, false);
    number(columns.water, day.waterMm, false);
    // The crop value is written even when it equals the stored number.
    number(columns.crop, day.cropMm, true);
    if (texts.empty() && numbers.empty()) {
        return false;
    }
    // Every collected field is set between a single edit and a single post.
    averages.edit();
    for (const auto& [field, value] : texts) {
        averages.setText(field, *value);
    }
    for (const auto& [field, value] : numbers) {
        averages.setReal(field, value);
    }
    averages.post();
    return true;
}

} // namespace velmo::derived
