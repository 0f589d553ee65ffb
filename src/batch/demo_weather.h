#pragma once

#include "common/date_time.h"

#include <array>
#include <cstdint>
#include <random>

namespace velmo::batch {

// The channels of the demo station, in channel-line order.
inline constexpr std::array<const char*, 11> kDemoCodes = {"wr   ", "wg   ", "t2m  ", "tbn  ",
                                                           "bod5 ", "bod20", "rf   ", "nied ",
                                                           "gs   ", "ld   ", "akku "};

// One interval reading of a channel: minimum, mean, maximum and the number of readings.
struct DemoReading {
    double min = 0;
    double med = 0;
    double max = 0;
    int count = 10;
};

// A synthetic but plausible 10-minute weather series for a site in central Germany: seasonal
// and daily cycles of temperature, humidity and radiation from the sun's elevation, weather
// spells with persistent anomalies, showers and rainy days, pressure systems, wind. The same
// seed gives the same series on every machine (only the raw output of mt19937 is used).
class DemoWeather {
public:
    DemoWeather(double latitudeDegrees, std::uint32_t seed);

    // The readings of the interval that ends at the stamp; stamps must come in order.
    std::array<DemoReading, kDemoCodes.size()> next(DateTime intervalEnd);

private:
    double uniform();  // in (0, 1)
    double gaussian(); // standard normal
    void newDay(Date day);

    std::mt19937 random_;
    double latitudeRadians_;
    Date day_{};
    bool started_ = false;
    // Day-to-day weather state.
    double temperatureAnomaly_ = 0; // K
    double cloudiness_ = 0.5;       // 0 clear .. 1 overcast
    double pressureAnomaly_ = 0;    // hPa
    double windBase_ = 3;           // m/s
    double windDirection_ = 250;    // degrees
    double rainChance_ = 0;         // chance per interval that a shower starts
    bool raining_ = false;
};

} // namespace velmo::batch
