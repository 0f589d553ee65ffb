/*
 * Locates the raw records of an averages day by their keys and reads their readings. dayRange uses
 * gotodate to find E, then scans keys forward while the date matches to find F. readDay walks E to
 * F once, setting each record number in order and filling a buffer indexed from E.
 */
#include "derived/raw_day.h"

#include "db/navigation.h"

namespace velmo::derived {

DayRange dayRange(Table& raw, Date day) {
    DayRange range;
    // An empty table keeps the default range, with first 1 and last 0, which is empty.
    if (raw.isEmpty()) {
        return range;
    }
    range.first = gotodate(raw, atMidnight(day));
    // The range starts empty and grows one record at a time, so it stays empty when record E lies
    // on another date.
    range.last = range.first - 1;
    const long long count = raw.recordCount();
    // The scan stops at the table's last record. For example, with E = 25, keys 25 to 48 on the
    // day and 49 on the next day, F is 48.
    while (range.last < count && dateOf(raw.keyAt(range.last + 1)) == day) {
        ++range.last;
    }
    return range;
}

std::optional<double> readingOf(Table& raw, int field) {
    return realOf(raw.value(field));
}

void readDay(Table& raw, const RawInputs& inputs, const DayRange& range, bool radiation,
             bool weather, std::vector<WeatherReading>& readings) {
    // The buffer always matches the range size and starts with every reading none, whether or not
    // anything is read.
    readings.assign(range.empty() ? 0 : static_cast<std::size_t>(range.records()), {});
    if (range.empty() || !(radiation || weather)) {
        return;
    }
    const auto read = [&raw](const std::optional<int>& field) {
        return field ? readingOf(raw, *field) : std::nullopt;
    };
    for (long long record = range.first; record <= range.last; ++record) {
        // Consecutive record numbers: the table streams them in one pass.
        raw.setRecordNumber(record);
        WeatherReading& reading = readings[static_cast<std::size_t>(record - range.first)];
        // The radiation is read on every walk and stays none when the table has no radiation
        // field.
        reading.globalRadiationWm2 = read(inputs.globalRadiation);
        if (weather) {
            reading.temperatureC = read(inputs.temperature);
            reading.relativeHumidityPercent = read(inputs.humidity);
            reading.windSpeedMs = read(inputs.windSpeed);
        }
    }
}

} // namespace velmo::derived
