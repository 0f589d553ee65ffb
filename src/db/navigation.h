#pragma once

#include "common/date_time.h"
#include "db/table.h"

#include <string_view>

namespace velmo {

// The position functions by time that averaging, recalculation, the derived values and the
// exports share. Record numbers are 1-based in key order.

// The raw record whose `Zeit` equals the value exactly (a date alone finds only the record
// stamped at midnight); 1 when there is none. On the found record; otherwise somewhere.
long long gotodate(Table& raw, DateTime value);

// The averages record of the date of the value (its time of day does not matter); -1 when
// there is none. On the found record; otherwise somewhere.
long long gotoset(Table& averages, DateTime value);

// The raw record whose `Zeit` equals a time-stamp text as a change entry holds it
// ("dd.mm.yyyy hh:nn:ss", or the date alone for midnight); 1 when there is none. A text that
// is no date is a Failure.
long long GotoDateTime(Table& raw, std::string_view text);

// The day window that starts at raw record p: the record number q where it ends. It runs
// while the records lie on the day of record p, and one step past: q is the first record of
// the next day (with end-of-interval stamps, the record stamped 00:00 that closes the day). At
// the end of the table q is the last record number minus 1. The table is left one record after
// q, or on its last record.
long long tagsuche(Table& raw, long long p);

} // namespace velmo
