/*
 * Reads a dialog entry and its two limit labels as numbers and sorts the entry into refused,
 * missing-value band or in range. An entry that is not a number is reported to the user. A limit
 * label that is not a number is thrown as a Failure.
 */
#include "editing/range_test.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"

#include <string>

namespace velmo {

bool inMissingBand(double value) {
    // Example: -999 and -999.5 fall in the band; -1000 and -998.9 do not.
    return value > -1000.0 && value <= -999.0;
}

std::optional<double> readEntry(std::string_view text, Interaction& interaction) {
    const auto value = parseReal(text);
    if (!value) {
        interaction.error(fillIn(msg::kNotANumber, {text}));
    }
    return value;
}

double readLimit(std::string_view labelText) {
    const auto value = parseReal(labelText);
    if (!value) {
        throw Failure(fillIn(msg::kLimitNotANumber, {labelText}));
    }
    return *value;
}

bool withinRange(double value, double minimum, double maximum, Interaction& interaction) {
    if (value > maximum || value < minimum) {
        interaction.information(msg::kRangeMessage);
        return false;
    }
    return true;
}

RangeCheck checkEntryRange(std::string_view entry, std::string_view minimumLabel,
                           std::string_view maximumLabel, Interaction& interaction) {
    const auto value = readEntry(entry, interaction);
    if (!value) {
        // The default RangeCheck is Refused with value 0.
        return {};
    }
    if (inMissingBand(*value)) {
        return {RangeVerdict::MissingBand, *value};
    }
    // The limits are read only after the band test, so a missing-value entry passes even when a
    // label holds no number; both limits are included.
    if (!withinRange(*value, readLimit(minimumLabel), readLimit(maximumLabel), interaction)) {
        return {RangeVerdict::Refused, *value};
    }
    return {RangeVerdict::InRange, *value};
}

} // namespace velmo
