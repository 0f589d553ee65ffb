/*
 * Computes the Penman potential evaporation from one day's readings. sumWeatherDay counts every
 * record but sums only records whose four readings are all usable. potentialEvaporation rejects
 * days with too many gaps or no usable record, then gets the means from weatherMeans. The helper
 * functions then give the slope, psychrometric constant, long-wave loss, saturation deficit and
 * wind function, which penmanEvaporationMm combines once for each absorbed share. The site is
 * fetched through a callback only after the gap check.
 */
#include "derived/potential_evaporation.h"

#include "derived/day_values.h"
#include "derived/vapour_pressure.h"

#include <cmath>

namespace velmo::derived {

WeatherDay sumWeatherDay(std::span<const WeatherReading> readings) {
    WeatherDay day;
    // Every record counts toward records, so records always equals usableRecords plus
    // missingRecords.
    day.records = static_cast<int>(readings.size());
    for (const auto& r : readings) {
        // One unusable reading takes the whole record out of all four sums.
        if (!isUsable(r.temperatureC) || !isUsable(r.relativeHumidityPercent) ||
            !isUsable(r.windSpeedMs) || !isUsable(r.globalRadiationWm2)) {
            ++day.missingRecords;
            continue;
        }
        day.temperatureSumC += *r.temperatureC;
        day.humiditySumPercent += *r.relativeHumidityPercent;
        day.windSpeedSumMs += *r.windSpeedMs;
        day.globalRadiationSumWm2 += *r.globalRadiationWm2;
        ++day.usableRecords;
    }
    return day;
}

WeatherMeans weatherMeans(const WeatherDay& day, double recordHours) {
    // The division needs at least one usable record, which potentialEvaporation checks before
    // calling.
    const double count = day.usableRecords;
    return {day.temperatureSumC / count, day.humiditySumPercent / count, day.windSpeedSumMs / count,
            0.36 * day.globalRadiationSumWm2 * recordHours};
}

double vapourPressureSlopeHPaPerK(double temperatureC) {
    return saturationVapourPressureHPa(temperatureC + 1.0) -
           saturationVapourPressureHPa(temperatureC);
}

double airPressureHPa(int heightMetres) {
    return 1013.0 * std::pow(1.0 - 0.0000226 * heightMetres, 5.255);
}

double psychrometricConstantHPaPerK(double airPressureHPa) {
    // At 1013 hPa this gives 0.663 x 1.013, about 0.672 hPa/K.
    return 0.663 * airPressureHPa / 1000.0;
}

double shortWaveBalanceMm(double globalRadiationJcm2, double absorbedShare) {
    // For 360 J/cm2 and the vegetation share 0.75: 270 / 251, about 1.08 mm.
    return absorbedShare * globalRadiationJcm2 / 251.0;
}

double longWaveLossMm(double temperatureC, double relativeHumidityPercent,
                      double saturationVapourPressureHPa, double sunshineRatio) {
    // The temperature is converted to kelvin by adding 273, and the actual vapour pressure is the
    // humidity share of es. A sunshine ratio of 0 still leaves 0.1 of the loss.
    return 0.00000000198 * std::pow(temperatureC + 273.0, 4) *
           (0.34 -
            0.044 * std::sqrt(relativeHumidityPercent / 100.0 * saturationVapourPressureHPa)) *
           (0.9 * sunshineRatio + 0.1);
}

double windFunction(double windSpeedMs) {
    // At 2 m/s: 0.27 x (1 + 1.728), about 0.737.
    return 0.27 * (1.0 + 0.864 * windSpeedMs);
}

double penmanEvaporationMm(double slopeHPaPerK, double psychrometricHPaPerK,
                           double shortWaveBalanceMm, double longWaveLossMm,
                           double saturationDeficitHPa, double windFunction) {
    // The weight a lies between 0 and 1 when the slope and the psychrometric constant are
    // positive. It shares the result between the radiation term and the ventilation term.
    const double a = slopeHPaPerK / (slopeHPaPerK + psychrometricHPaPerK);
    const double evaporation =
        a * (shortWaveBalanceMm - longWaveLossMm) + (1.0 - a) * saturationDeficitHPa * windFunction;
    return evaporation < 0.0 ? 0.0 : evaporation;
}

std::optional<PotentialEvaporation>
potentialEvaporation(const WeatherDay& day, double recordHours,
                     const std::function<EvaporationSite()>& siteOfMonth) {
    // An empty range has usableRecords 0, so it is rejected here without a division by zero.
    if (hasTooManyGaps(day.missingRecords, day.records) || day.usableRecords == 0) {
        return std::nullopt;
    }
    const WeatherMeans means = weatherMeans(day, recordHours);
    // The site is called only after the gap check, so a missing height or ratio stops the run only
    // on a day that would be computed.
    const EvaporationSite site = siteOfMonth();
    const double es = saturationVapourPressureHPa(means.temperatureC);
    const double slope = vapourPressureSlopeHPaPerK(means.temperatureC);
    const double gamma = psychrometricConstantHPaPerK(airPressureHPa(site.heightMetres));
    const double longWave =
        longWaveLossMm(means.temperatureC, means.relativeHumidityPercent, es, site.sunshineRatio);
    const double deficit = saturationDeficitHPa(means.relativeHumidityPercent, es);
    const double wind = windFunction(means.windSpeedMs);
    const auto penman = [&](double absorbedShare) {
        return penmanEvaporationMm(slope, gamma,
                                   shortWaveBalanceMm(means.globalRadiationJcm2, absorbedShare),
                                   longWave, deficit, wind);
    };
    // Both values use the same means and terms; only the absorbed share of the short-wave balance
    // differs.
    return PotentialEvaporation{penman(kAbsorbedShareVegetation), penman(kAbsorbedShareWater)};
}

} // namespace velmo::derived
