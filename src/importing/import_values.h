#pragma once

#include "common/date_time.h"

#include <optional>
#include <string_view>

namespace velmo {

// A value of a logger file: a number with decimal comma or point (one of them, no thousands
// separator, optional sign and exponent). An empty cell, "#NV" and "NaN" in any letter case
// are the missing reading -999. Anything else is no number.
std::optional<double> parseImportValue(std::string_view text);

// A time stamp of a logger file: "dd.mm.yyyy hh:nn[:ss]", "yyyy-mm-dd hh:mm[:ss]" or the ISO
// form with "T" between date and time; a date alone is its midnight. Loggers that close the
// day with "24:00" mean midnight of the following day.
std::optional<DateTime> parseImportStamp(std::string_view text);

// The date column of a file with separate date and time: "dd.mm.yyyy" or "yyyy-mm-dd".
std::optional<Date> parseImportDate(std::string_view text);

// The time column: "hh:nn" or "hh:nn:ss", hours 0 to 24 ("24:00" is the end of the day), as
// seconds since midnight.
std::optional<long> parseImportTimeOfDay(std::string_view text);

} // namespace velmo
