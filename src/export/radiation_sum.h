#pragma once

#include "common/date_time.h"
#include "db/table.h"

#include <optional>

namespace velmo {

// The readings of global radiation the weather file sums for one day.
struct RadiationReadings {
    double sumWm2 = 0.0; // sum of the valid interval means, W/m²
    int missing = 0;
    int examined = 0;
};

// At most this many raw records of a day are summed (a full day of hourly records).
inline constexpr int kRadiationRecordsPerDay = 24;

// The readings of `gs____Med` (field `gsField`) of day D: from the raw record stamped D 00:00
// (`gotodate`; without one, the first raw record) forward over at most 24 records while they
// lie on day D and the table has records. "#NV" and values of -999 or less count as missing.
RadiationReadings readRadiation(Table& raw, Date day, int gsField);

// The day's radiation sum in Wh/m² from the readings: none when no record was examined or more
// than 25 % of them were missing; otherwise the sum of the interval means times the interval
// in hours, at least 0, rounded to one decimal by adding 0.05 and cutting.
std::optional<double> dailyRadiationSumWh(const RadiationReadings& readings, int intervalMinutes);

} // namespace velmo
