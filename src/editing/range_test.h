#pragma once

#include "common/interaction.h"

#include <optional>
#include <string_view>

namespace velmo {

// The checks of a value typed into an edit or correction dialog.

// -1000 < x <= -999: the band of the missing-value marker -999 of the raw data, accepted
// without looking at the range.
bool inMissingBand(double value);

// The entry as a number; when it is none, the user is told and there is no value.
std::optional<double> readEntry(std::string_view text, Interaction& interaction);

// A limit as the dialog shows it in its label, read back as a number (a Failure when the
// label holds no number).
double readLimit(std::string_view labelText);

// minimum <= x <= maximum; otherwise the user is told that the value must lie between them.
bool withinRange(double value, double minimum, double maximum, Interaction& interaction);

// What the range test of an edit or correction dialog found for its entry field.
enum class RangeVerdict {
    Refused,     // no number, or outside the limits: the user has been told
    MissingBand, // the missing-value marker: accepted without looking at the limits
    InRange,     // minimum <= x <= maximum
};
struct RangeCheck {
    RangeVerdict verdict = RangeVerdict::Refused;
    double value = 0.0;
};

// The range test of a dialog's entry field (Bereichtest): the entry read as a number, the
// missing-value band accepted, otherwise the limits read back from the dialog's two labels,
// both included.
RangeCheck checkEntryRange(std::string_view entry, std::string_view minimumLabel,
                           std::string_view maximumLabel, Interaction& interaction);

} // namespace velmo
