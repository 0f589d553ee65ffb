/*
 * Reads one day's global radiation from a raw table and turns the counts into a daily Wh/m² value.
 * readRadiation moves the table's cursor and fills a RadiationReadings that dailyRadiationSumWh
 * then judges.
 */
#include "export/radiation_sum.h"

#include "db/missing_values.h"
#include "db/navigation.h"

#include <cmath>

namespace velmo {

RadiationReadings readRadiation(Table& raw, Date day, int gsField) {
    RadiationReadings readings;
    if (raw.isEmpty()) {
        return readings;
    }
    // The table's record number changes here, so after the call the caller's table stands on the
    // record after the last one examined.
    raw.setRecordNumber(gotodate(raw, atMidnight(day)));
    for (int i = 0; i < kRadiationRecordsPerDay && !raw.eof(); ++i) {
        if (dateOf(raw.currentKey()) != day) {
            break;
        }
        const double value = raw.asReal(gsField);
        if (isMissingReading(value)) {
            ++readings.missing;
        } else {
            readings.sumWm2 += value;
        }
        ++readings.examined;
        raw.next();
    }
    return readings;
}

std::optional<double> dailyRadiationSumWh(const RadiationReadings& readings, int intervalMinutes) {
    // For example, 7 missing of 24 is 29.2 %, which gives no sum, while 6 of 24 is exactly 25 %
    // and still gives one.
    if (readings.examined == 0 || readings.missing * 100.0 / readings.examined > 25.0) {
        return std::nullopt;
    }
    const double sum = std::max(readings.sumWm2 * intervalMinutes / 60.0, 0.0);
    // With a sum of 1234.56 and a 60-minute interval, 1234.56 + 0.05 = 1234.61, times 10 cut to
    // 12346, which gives 1234.6.
    return std::trunc((sum + 0.05) * 10.0) / 10.0;
}

} // namespace velmo
