/*
 * Generates the demo weather from one mt19937. next runs newDay once per calendar day of the
 * interval's middle to draw the day-scale state, then derives the eleven readings from that state,
 * the sun's elevation and the hour. Every random number comes from uniform and gaussian in a fixed
 * order. The same seed and the same stamp sequence therefore give the same readings, and a changed
 * call order changes everything after it. Anomalies, cloudiness, wind and rain carry over in
 * members from day to day and from interval to interval.
 */
#include "batch/demo_weather.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo::batch {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// For example, roundTo(12.34, 0.1) gives 12.3, up to floating-point error.
double roundTo(double value, double step) {
    return std::round(value / step) * step;
}

// Day of the year, 0 = 1 January.
int dayOfYear(Date day) {
    const std::chrono::year_month_day ymd(day);
    // Counts days since 1 January of the same year, so 1 February gives 31.
    return static_cast<int>((day - Date(ymd.year() / std::chrono::January / 1)).count());
}

// Solar declination in radians (Cooper's approximation), day of the year from 0.
double declination(int day) {
    // The value is 0 at day 80 and peaks at 0.409 radians about 91 days later.
    return 0.409 * std::sin(kTwoPi * (day - 80) / 365.0);
}

// Sine of the sun's elevation at a solar hour (12 = noon).
double sunElevationSine(double latitude, int day, double solarHour) {
    const double delta = declination(day);
    // The hour angle is 0 at solar noon and plus or minus pi at midnight.
    const double hourAngle = kTwoPi * (solarHour - 12.0) / 24.0;
    return std::sin(latitude) * std::sin(delta) +
           std::cos(latitude) * std::cos(delta) * std::cos(hourAngle);
}

// Seasonal mean of the air temperature in °C: about 0 in January, 18 in July.
double seasonalTemperature(double day) {
    // The curve is lowest, 0, at day 20 and highest, 18, about half a year later.
    return 9.0 - 9.0 * std::cos(kTwoPi * (day - 20) / 365.25);
}

} // namespace

DemoWeather::DemoWeather(double latitudeDegrees, std::uint32_t seed)
    : random_(seed), latitudeRadians_(latitudeDegrees * std::numbers::pi / 180.0) {}

double DemoWeather::uniform() {
    // Adding 0.5 to the raw 32-bit output before dividing by 2^32 keeps the result strictly
    // between 0 and 1, so the log in gaussian never sees zero.
    return (static_cast<double>(random_()) + 0.5) / 4294967296.0;
}

double DemoWeather::gaussian() {
    // Box-Muller transform with one of its two outputs kept; each call uses two uniforms.
    return std::sqrt(-2.0 * std::log(uniform())) * std::cos(kTwoPi * uniform());
}

void DemoWeather::newDay(Date day) {
    day_ = day;
    const int doy = dayOfYear(day);
    const double summer = 0.5 - 0.5 * std::cos(kTwoPi * (doy - 20) / 365.25); // 0 Jan .. 1 Jul
    // Keeps 80 % of the previous day's anomaly, which makes warm and cold spells last several
    // days.
    temperatureAnomaly_ = 0.8 * temperatureAnomaly_ + 1.6 * gaussian();
    cloudiness_ = std::clamp(
        0.6 * cloudiness_ + 0.4 * uniform() + 0.1 * gaussian() + 0.1 * (1 - summer), 0.0, 1.0);
    pressureAnomaly_ = 0.85 * pressureAnomaly_ + 3.5 * gaussian() - 4.0 * (cloudiness_ - 0.5);
    windBase_ = std::clamp(
        0.6 * windBase_ + 0.4 * (1.0 + 2.0 * uniform() + 1.5 * cloudiness_ + 1.0 * (1 - summer)),
        0.5, 12.0);
    // The direction is pulled each day a tenth of the way back toward 250 degrees, then wrapped
    // into 0 to 360.
    windDirection_ =
        std::fmod(windDirection_ + 35.0 * gaussian() + 0.1 * (250 - windDirection_) + 360.0, 360.0);
    // Rainy days under heavy cloud; showers more often in summer.
    rainChance_ = cloudiness_ > 0.7 ? 0.006 + 0.012 * uniform()
                                    : (uniform() < 0.1 + 0.15 * summer ? 0.002 : 0.0);
}

std::array<DemoReading, kDemoCodes.size()> DemoWeather::next(DateTime intervalEnd) {
    // The interval's middle decides the day, so the midnight stamp still belongs to the previous
    // day.
    const DateTime middle = intervalEnd - std::chrono::minutes(5);
    const Date day = dateOf(middle);
    // The first call always runs newDay, whatever day_ holds.
    if (!started_ || day != day_) {
        started_ = true;
        newDay(day);
    }
    const int doy = dayOfYear(day);
    const double hour = secondsOfDay(middle) / 3600.0;
    const double summer = 0.5 - 0.5 * std::cos(kTwoPi * (doy - 20) / 365.25);
    // Stamps are in local standard time (UTC+1); the site lies at about 8.7° East.
    const double solarHour = hour - 1.0 + 8.7 / 15.0;

    // Rain: a shower starts with the day's chance and lasts a while.
    raining_ = raining_ ? uniform() > 0.08 : uniform() < rainChance_;
    // The amount is exponentially distributed, larger in summer, and rounded to 0.1 mm.
    const double rain = raining_ ? roundTo(-std::log(uniform()) * (0.12 + 0.25 * summer), 0.1) : 0;

    const double elevation = sunElevationSine(latitudeRadians_, doy, solarHour);
    // Radiation under a clear sky reaches 1050 with the sun at the zenith and is zero below the
    // horizon.
    const double clearSky = elevation > 0 ? 1050.0 * std::pow(elevation, 1.15) : 0.0;
    const double flicker = std::clamp(1.0 - cloudiness_ * (0.4 + 0.5 * uniform()), 0.1, 1.0);
    const double radiation = clearSky * flicker * (raining_ ? 0.3 : 1.0);

    const double amplitude = (2.5 + 3.5 * summer) * (1.0 - 0.6 * cloudiness_);
    const double daily = std::cos(kTwoPi * (hour - 15.0) / 24.0);
    const double air = seasonalTemperature(doy) + temperatureAnomaly_ + amplitude * daily +
                       0.15 * gaussian() - (raining_ ? 1.0 : 0.0);
    // Radiation warms the near-ground air, for example 2 K at 800. Clear nights cool it by up to
    // 1.5 K.
    const double nearGround =
        air + 0.0025 * radiation - (elevation < 0 ? 1.5 * (1 - cloudiness_) : 0);
    // The soil follows the season 5 days late at 5 cm and 12 days late at 20 cm. The floors are -4
    // and 0.5 °C.
    const double soil5 = std::max(seasonalTemperature(doy - 5) + 1.0 + 0.5 * temperatureAnomaly_ +
                                      0.6 * amplitude * std::cos(kTwoPi * (hour - 17.0) / 24.0),
                                  -4.0);
    const double soil20 = std::max(seasonalTemperature(doy - 12) + 1.5 + 0.2 * temperatureAnomaly_ +
                                       0.15 * amplitude * std::cos(kTwoPi * (hour - 20.0) / 24.0),
                                   0.5);
    const double humidity =
        std::clamp(78.0 + 8.0 * (1 - summer) - 18.0 * (1 - 0.5 * cloudiness_) * daily +
                       (raining_ ? 15.0 : 0.0) + 2.0 * gaussian(),
                   18.0, 100.0);
    const double pressure = 993.0 + pressureAnomaly_ + 0.6 * std::cos(kTwoPi * (hour - 10) / 12.0);
    const double wind =
        std::max(0.1, windBase_ * (1.0 + 0.35 * std::cos(kTwoPi * (hour - 14) / 24)) *
                          (0.85 + 0.3 * uniform()));
    const double direction = std::fmod(windDirection_ + 15.0 * gaussian() + 360.0, 360.0);
    const double battery = 12.5 + 1.1 * radiation / 1000.0 + 0.05 * gaussian();

    // The spread of the readings within the interval around their mean.
    const auto around = [this](double mean, double spread, double step) {
        // min and max lie a half-normal distance below and above the mean. Each value is rounded
        // to the step, and the count is 10.
        return DemoReading{roundTo(mean - spread * std::abs(gaussian()), step), roundTo(mean, step),
                           roundTo(mean + spread * std::abs(gaussian()), step), 10};
    };
    std::array<DemoReading, kDemoCodes.size()> readings{};
    const double sector = 10 + 30 * uniform();
    // The direction limits are clamped to 0 and 360 rather than wrapped.
    readings[0] = {roundTo(std::max(0.0, direction - sector), 1), roundTo(direction, 1),
                   roundTo(std::min(360.0, direction + sector), 1), 10};
    readings[1] = {roundTo(wind * (0.2 + 0.4 * uniform()), 0.1), roundTo(wind, 0.1),
                   roundTo(wind * (1.3 + 0.7 * uniform()) + 0.3, 0.1), 10};
    readings[2] = around(air, 0.15, 0.1);
    readings[3] = around(nearGround, 0.25, 0.1);
    readings[4] = around(soil5, 0.05, 0.1);
    readings[5] = around(soil20, 0.02, 0.1);
    readings[6] = around(humidity, 1.0, 0.1);
    // Clamped so the humidity maximum never exceeds 100 % and the radiation minimum never goes
    // below 0.
    readings[6].max = std::min(readings[6].max, 100.0);
    readings[7] = {0.0, rain, roundTo(rain * (0.3 + 0.7 * uniform()), 0.1), 10};
    readings[8] = around(radiation, radiation * 0.15, 1);
    readings[8].min = std::max(readings[8].min, 0.0);
    readings[9] = around(pressure, 0.1, 0.1);
    readings[10] = around(battery, 0.03, 0.01);
    return readings;
}

} // namespace velmo::batch
