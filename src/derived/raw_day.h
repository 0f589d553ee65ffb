#pragma once

#include "common/date_time.h"
#include "db/table.h"
#include "derived/derived_columns.h"
#include "derived/potential_evaporation.h"

#include <optional>
#include <vector>

namespace velmo::derived {

// The raw records of one averages day as the derived values use them: from E, the record
// stamped at midnight of the day (gotodate; the table's first record when there is none), over
// the consecutive records whose Zeit lies on that date, up to F. Empty when record E does not
// lie on the date (the day has no midnight record and is not the table's first day).
struct DayRange {
    long long first = 1; // E
    long long last = 0;  // F
    int records() const { return static_cast<int>(last - first + 1); }
    bool empty() const { return last < first; }
};

// Found by the keys alone; no record is read.
DayRange dayRange(Table& raw, Date day);

// A raw value as a reading: NULL and "#NV" read as the missing reading -999, a text that is no
// number as none.
std::optional<double> readingOf(Table& raw, int field);

// Reads the day range's readings in one forward walk: the global radiation when `radiation`,
// all four values when `weather`; the other readings stay none.
void readDay(Table& raw, const RawInputs& inputs, const DayRange& range, bool radiation,
             bool weather, std::vector<WeatherReading>& readings);

} // namespace velmo::derived
