/*
 * Computes one averages day's derived values. compute finds the raw day range and reads its
 * readings once into the readings_ buffer, which sunshine and cropEvaporation then reuse. The
 * station is asked for monthly keys only inside the steps the plan enables, so an absent key stops
 * the run only on a day that needs it. readings_ and radiation_ are members that are refilled for
 * each day, so the private helpers are valid only within compute.
 */
#include "derived/derived_day.h"

#include "derived/haude_evaporation.h"
#include "derived/raw_day.h"

namespace velmo::derived {

namespace {

int monthOf(Date day) {
    // The month of year_month_day converts to an unsigned value from 1 to 12.
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day{day}.month()));
}

} // namespace

DerivedDay DerivedDayCalculator::compute(Date day, const SunDayTimes& sun) {
    DerivedDay values;
    values.sun = sun;
    const int month = monthOf(day);
    const DayRange range = dayRange(raw_, day);
    // readDay sizes readings_ to the range in every case, but fills it only when sunshine or
    // evaporation is planned.
    readDay(raw_, plan_.inputs, range, plan_.sunshine, plan_.evaporation, readings_);

    if (plan_.sunshine) {
        // A none result, from an empty range or a coefficient B of 0, is stored as the missing
        // marker.
        values.sunshineHours = sunshine(month, sun.declinationDegrees).value_or(kMissingMarker);
    }
    if (plan_.evaporation) {
        const WeatherDay weather = sumWeatherDay(readings_);
        // The site is passed as a callback, so height and Verhaeltnis_N are read only when the day
        // has enough records. Without a result, vegetationMm and waterMm keep the missing marker.
        const auto evaporation = potentialEvaporation(
            weather, station_.recordHours(), [&] { return station_.evaporationSite(month); });
        if (evaporation) {
            values.vegetationMm = evaporation->vegetationMm;
            values.waterMm = evaporation->waterMm;
        }
    }
    if (plan_.crop) {
        values.cropMm = cropEvaporation(month, range).value_or(kMissingMarker);
    }
    return values;
}

std::optional<double> DerivedDayCalculator::sunshine(int month, double declinationDegrees) {
    radiation_.clear();
    for (const WeatherReading& reading : readings_) {
        radiation_.push_back(reading.globalRadiationWm2);
    }
    const RadiationDay day = sumGlobalRadiation(radiation_, station_.recordHours());
    return sunshineDurationHours(day, declinationDegrees, station_.site().latitudeDegrees,
                                 [&] { return station_.angstroem(month); });
}

std::optional<double> DerivedDayCalculator::cropEvaporation(int month, const DayRange& range) {
    // The factor is read before the range test, so the crop table is loaded on the first crop day
    // even when that day's range is empty.
    const double factor = station_.cropFactor(month);
    if (range.empty()) {
        return std::nullopt;
    }
    const auto record =
        haudeRecordNumber(range.first, range.last, station_.recordIntervalMinutes());
    if (!record) {
        return std::nullopt;
    }
    std::optional<double> temperature;
    std::optional<double> humidity;
    if (plan_.evaporation) {
        // The Haude record's index in readings_ is its offset from E: with hourly records, record
        // E + 15 is readings_[15].
        const WeatherReading& reading = readings_[static_cast<std::size_t>(*record - range.first)];
        temperature = reading.temperatureC;
        humidity = reading.relativeHumidityPercent;
    } else {
        // Without a walk, the raw table is positioned on the Haude record itself. The plan sets
        // crop only when the temperature and humidity fields exist, so both dereferences hold.
        raw_.setRecordNumber(*record);
        temperature = readingOf(raw_, *plan_.inputs.temperature);
        humidity = readingOf(raw_, *plan_.inputs.humidity);
    }
    return haudeEvaporationMm(temperature, humidity, factor);
}

} // namespace velmo::derived
