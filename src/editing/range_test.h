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

} // namespace velmo
