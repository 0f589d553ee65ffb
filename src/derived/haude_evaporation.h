#pragma once

#include <optional>

namespace velmo::derived {

// Evaporation of one crop after Haude from the saturation deficit of the early afternoon and a
// monthly crop factor.

// Record number of the day's Haude record, or none when it lies outside the day range E..F
// (record numbers 1-based). Normally 15 hours after the day's first record E (E + 15 for hourly
// records, the 15:00 record of a day that starts at 00:00). When E is the table's first record,
// whose day may begin later, it is counted back from the day's last record F instead, to the
// 15:00 record of a day that ends with the hour 23 (F - 8 for hourly records). Hours become
// records by the record interval where it divides the hour.
std::optional<long> haudeRecordNumber(long firstRecord, long lastRecord, int recordIntervalMinutes);

// Haude: f x (1 - U / 100) x es(T) in mm per day, at least 0; none when a reading is missing or
// outside -100 < T < 100 °C, 0 < U < 101 %.
std::optional<double> haudeEvaporationMm(std::optional<double> temperatureC,
                                         std::optional<double> relativeHumidityPercent,
                                         double cropFactor);

} // namespace velmo::derived
