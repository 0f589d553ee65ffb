#pragma once

#include <functional>
#include <optional>
#include <span>

namespace velmo::derived {

// Potential evaporation over vegetation and over water in mm per day by the Penman combination
// of a radiation balance and a ventilation term.

// The four readings of one raw record (none where the field holds no number).
struct WeatherReading {
    std::optional<double> temperatureC;
    std::optional<double> relativeHumidityPercent;
    std::optional<double> windSpeedMs;
    std::optional<double> globalRadiationWm2;
};

// Sums over the records of a day range whose four readings are all usable.
struct WeatherDay {
    double temperatureSumC = 0.0;
    double humiditySumPercent = 0.0;
    double windSpeedSumMs = 0.0;
    double globalRadiationSumWm2 = 0.0;
    int usableRecords = 0;
    int missingRecords = 0;
    int records = 0; // n: every record of the day range
};

WeatherDay sumWeatherDay(std::span<const WeatherReading> readings);

// Day means over the usable records, and the day's global radiation in J/cm2.
struct WeatherMeans {
    double temperatureC = 0.0;
    double relativeHumidityPercent = 0.0;
    double windSpeedMs = 0.0;
    double globalRadiationJcm2 = 0.0;
};

// Means of the usable records; the radiation sum as 0.36 J/cm2 per W/m2 and hour of record.
// Requires at least one usable record.
WeatherMeans weatherMeans(const WeatherDay& day, double recordHours);

// Slope of the saturation vapour pressure curve in hPa/K, as the difference over one degree.
double vapourPressureSlopeHPaPerK(double temperatureC);

// Air pressure in hPa at a height in metres (barometric height formula of the standard
// atmosphere).
double airPressureHPa(int heightMetres);

// Psychrometric constant in hPa/K at an air pressure in hPa.
double psychrometricConstantHPaPerK(double airPressureHPa);

// Absorbed short-wave radiation in mm of evaporation equivalent (251 J/cm2 per mm) for the
// absorbed share of the global radiation (0.75 vegetation, 0.95 water).
double shortWaveBalanceMm(double globalRadiationJcm2, double absorbedShare);
inline constexpr double kAbsorbedShareVegetation = 0.75;
inline constexpr double kAbsorbedShareWater = 0.95;

// Net long-wave loss in mm (Brunt's emission with cloud correction by the ratio of mean to
// maximum possible sunshine duration).
double longWaveLossMm(double temperatureC, double relativeHumidityPercent,
                      double saturationVapourPressureHPa, double sunshineRatio);

// Wind function of the ventilation term in mm/(hPa day) at a wind speed in m/s.
double windFunction(double windSpeedMs);

// Penman: a x (R - L) + (1 - a) x d x w with a = slope / (slope + psychrometric constant); a
// negative result becomes 0.
double penmanEvaporationMm(double slopeHPaPerK, double psychrometricHPaPerK,
                           double shortWaveBalanceMm, double longWaveLossMm,
                           double saturationDeficitHPa, double windFunction);

// What the evaporation needs from the measurement program for the day's month.
struct EvaporationSite {
    int heightMetres = 0;
    double sunshineRatio = 0.0; // Verhaeltnis_N of the month
};

struct PotentialEvaporation {
    double vegetationMm = 0.0; // PE_V
    double waterMm = 0.0;      // PE_W
};

// PE_V and PE_W of a day; none when more than 25 % of the records lack one of the four values
// or the day range is empty (the site is then not asked for).
std::optional<PotentialEvaporation>
potentialEvaporation(const WeatherDay& day, double recordHours,
                     const std::function<EvaporationSite()>& siteOfMonth);

} // namespace velmo::derived
