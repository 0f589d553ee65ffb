/*
 * Finds a day's Haude record and computes the Haude evaporation. The caller takes the record
 * number from haudeRecordNumber, using the day range and the record interval, reads T and U at
 * that record, and passes them with the month's crop factor to haudeEvaporationMm.
 */
#include "derived/haude_evaporation.h"

#include "derived/vapour_pressure.h"

namespace velmo::derived {

namespace {

// Records per hour for intervals that divide the hour; one record per hour counts otherwise.
long recordsPerHour(int recordIntervalMinutes) {
    // For example, 10 minutes gives 6 records per hour, while 45 minutes, 0 or a negative interval
    // gives 1.
    if (recordIntervalMinutes > 0 && recordIntervalMinutes < 60 &&
        60 % recordIntervalMinutes == 0) {
        return 60 / recordIntervalMinutes;
    }
    return 1;
}

} // namespace

std::optional<long> haudeRecordNumber(long firstRecord, long lastRecord,
                                      int recordIntervalMinutes) {
    const long perHour = recordsPerHour(recordIntervalMinutes);
    // Hourly records with E = 25 and F = 48 give 25 + 15 = 40. For the first day with E = 1 and F
    // = 20, the record is 20 - 8 = 12. With 10-minute records, the backward count is F - 53.
    const long position =
        firstRecord == 1 ? lastRecord - (9 * perHour - 1) : firstRecord + 15 * perHour;
    // A short first day such as E = 1 and F = 5 gives -3, which lies outside the range, so none.
    if (position < firstRecord || position > lastRecord) {
        return std::nullopt;
    }
    return position;
}

std::optional<double> haudeEvaporationMm(std::optional<double> temperatureC,
                                         std::optional<double> relativeHumidityPercent,
                                         double cropFactor) {
    if (!temperatureC || !relativeHumidityPercent) {
        return std::nullopt;
    }
    const double t = *temperatureC;
    const double u = *relativeHumidityPercent;
    // The negated comparisons also reject NaN readings.
    if (!(t > -100.0 && t < 100.0) || !(u > 0.0 && u < 101.0)) {
        return std::nullopt;
    }
    const double evaporation = cropFactor * saturationDeficitHPa(u, saturationVapourPressureHPa(t));
    // U between 100 and 101 passes the check but makes the deficit negative, so the result is
    // clamped to 0.
    return evaporation < 0.0 ? 0.0 : evaporation;
}

} // namespace velmo::derived
