/*
 * Tests the potential-evaporation terms and day results against a worked day of 15 °C, 70 %
 * humidity and 3 m/s wind at height 50 with factor 0.45. sumWeatherDay adds up readings and counts
 * usable and missing records. weatherMeans scales them by the record interval in hours.
 * potentialEvaporation combines the sums with a site it asks for through a callable. Further
 * checks: hourly and ten-minute days agree, gaps up to 25 % leave the means unchanged, more gaps
 * give no result, and negative results become zero.
 */
#include "derived/day_values.h"
#include "derived/potential_evaporation.h"
#include "derived/vapour_pressure.h"

#include <gtest/gtest.h>
#include <vector>

namespace velmo::derived {
namespace {

// These are the same 50 and 0.45 that the worked terms below pass to airPressureHPa and
// longWaveLossMm.
const EvaporationSite kSite{50, 0.45};

// A day of identical records at 15 °C, 70 %, 3 m/s whose radiation adds up to 5000 W/m2.
std::vector<WeatherReading> day(int records = 24) {
    // Each record gets 5000/records, so the day always sums to 5000 whatever the record count.
    return std::vector<WeatherReading>(static_cast<std::size_t>(records),
                                       WeatherReading{15.0, 70.0, 3.0, 5000.0 / records});
}

TEST(PotentialEvaporation, TermsOfTheWorkedDay) {
    const double es = saturationVapourPressureHPa(15.0);
    EXPECT_NEAR(es, 17.084, 5e-4);
    EXPECT_NEAR(vapourPressureSlopeHPaPerK(15.0), 1.1321, 5e-5);
    const double p = airPressureHPa(50);
    EXPECT_NEAR(p, 1007.0, 0.05);
    EXPECT_NEAR(psychrometricConstantHPaPerK(p), 0.6676, 5e-5);
    EXPECT_NEAR(shortWaveBalanceMm(1800.0, kAbsorbedShareVegetation), 5.378, 5e-4);
    EXPECT_NEAR(shortWaveBalanceMm(1800.0, kAbsorbedShareWater), 6.813, 5e-4);
    EXPECT_NEAR(longWaveLossMm(15.0, 70.0, es, 0.45), 1.292, 5e-4);
    EXPECT_NEAR(saturationDeficitHPa(70.0, es), 5.125, 5e-4);
    EXPECT_NEAR(windFunction(3.0), 0.970, 5e-4);
}

TEST(PotentialEvaporation, WorkedDay) {
    const WeatherDay sums = sumWeatherDay(day());
    // The radiation mean is 0.36 times the radiation sum times the interval in hours: 0.36 * 5000
    // * 1 = 1800 J/cm2.
    const WeatherMeans means = weatherMeans(sums, 1.0);
    EXPECT_DOUBLE_EQ(means.temperatureC, 15.0);
    EXPECT_NEAR(means.globalRadiationJcm2, 1800.0, 1e-9);
    // The site is passed as a callable, so it is fetched only when a result is computed.
    const auto pe = potentialEvaporation(sums, 1.0, [] { return kSite; });
    ASSERT_TRUE(pe);
    EXPECT_NEAR(pe->vegetationMm, 4.414, 5e-4);
    EXPECT_NEAR(pe->waterMm, 5.317, 5e-4);
    EXPECT_DOUBLE_EQ(roundForStorage(pe->vegetationMm), 4.4);
    EXPECT_DOUBLE_EQ(roundForStorage(pe->waterMm), 5.3);
}

TEST(PotentialEvaporation, TenMinuteRecordsGiveTheSameDay) {
    // 144 records of 10 minutes with the same means and the same radiation per hour.
    std::vector<WeatherReading> readings(144, WeatherReading{15.0, 70.0, 3.0, 5000.0 / 24});
    // The per-record values are hourly: 144 * 5000/24 = 30000, times 10/60 hours gives 5000, the
    // same day as hourly records.
    const auto pe =
        potentialEvaporation(sumWeatherDay(readings), 10.0 / 60.0, [] { return kSite; });
    ASSERT_TRUE(pe);
    EXPECT_NEAR(pe->vegetationMm, 4.414, 5e-4);
    EXPECT_NEAR(pe->waterMm, 5.317, 5e-4);
}

TEST(PotentialEvaporation, MissingRecordsDoNotLowerTheMeans) {
    // 6 of 24 records without wind (25 %): the means come from the 18 complete records.
    auto readings = day();
    for (int i = 0; i < 6; ++i) {
        // Odd records get -999 and even ones no value; both count as missing.
        readings[static_cast<std::size_t>(i)].windSpeedMs =
            i % 2 ? std::optional(-999.0) : std::nullopt;
    }
    const WeatherDay sums = sumWeatherDay(readings);
    EXPECT_EQ(sums.missingRecords, 6);
    EXPECT_EQ(sums.usableRecords, 18);
    const WeatherMeans means = weatherMeans(sums, 1.0);
    EXPECT_DOUBLE_EQ(means.temperatureC, 15.0);
    EXPECT_DOUBLE_EQ(means.relativeHumidityPercent, 70.0);
    EXPECT_DOUBLE_EQ(means.windSpeedMs, 3.0);
    // Radiation comes from the 18 usable records only, without scaling up to the day: 0.36 * 3750
    // = 1350.
    EXPECT_NEAR(means.globalRadiationJcm2, 0.36 * 5000.0 * 18 / 24, 1e-9);
    EXPECT_TRUE(potentialEvaporation(sums, 1.0, [] { return kSite; }));
}

TEST(PotentialEvaporation, TooManyGapsAreNotComputedAndNeedNoSite) {
    // 7 of 24 records without wind (29 %), though temperature and humidity are complete.
    auto readings = day();
    for (int i = 0; i < 7; ++i) {
        readings[static_cast<std::size_t>(i)].windSpeedMs = std::nullopt;
    }
    bool asked = false;
    const auto site = [&asked] {
        asked = true;
        return kSite;
    };
    // Seven missing records and an empty day both give no result, and neither asks for the site.
    EXPECT_FALSE(potentialEvaporation(sumWeatherDay(readings), 1.0, site));
    EXPECT_FALSE(potentialEvaporation(sumWeatherDay({}), 1.0, site));
    EXPECT_FALSE(asked);
}

TEST(PotentialEvaporation, NegativeEvaporationBecomesZero) {
    // Cold, saturated, calm and dark: the long-wave loss outweighs everything.
    const std::vector<WeatherReading> readings(24, WeatherReading{-10.0, 100.0, 0.0, 0.0});
    // -10 °C, 100 %, no wind and no radiation give a negative balance, which is clamped to 0.
    const auto pe = potentialEvaporation(sumWeatherDay(readings), 1.0, [] { return kSite; });
    ASSERT_TRUE(pe);
    EXPECT_EQ(pe->vegetationMm, 0.0);
    EXPECT_EQ(pe->waterMm, 0.0);
}

} // namespace
} // namespace velmo::derived
