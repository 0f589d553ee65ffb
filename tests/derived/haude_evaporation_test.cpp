#include "derived/day_values.h"
#include "derived/haude_evaporation.h"
#include "derived/vapour_pressure.h"

#include <gtest/gtest.h>

namespace velmo::derived {
namespace {

TEST(HaudeEvaporation, RasenInJune) {
    EXPECT_NEAR(saturationVapourPressureHPa(20.0), 23.428, 5e-4);
    const auto pe = haudeEvaporationMm(20.0, 50.0, 0.29);
    ASSERT_TRUE(pe);
    EXPECT_NEAR(*pe, 3.397, 5e-4);
    EXPECT_DOUBLE_EQ(roundForStorage(*pe), 3.4);
}

TEST(HaudeEvaporation, ReadingsOutsideTheirRangeAreNotComputed) {
    const struct {
        std::optional<double> temperatureC;
        std::optional<double> humidityPercent;
        std::optional<double> expected;
    } cases[] = {
        {20.0, 100.0, 0.0}, // saturated air does not evaporate
        {20.0, 100.5, 0.0}, // slightly over-saturated: negative becomes 0
        {20.0, 0.0, std::nullopt},
        {20.0, 101.0, std::nullopt},
        {-100.0, 50.0, std::nullopt},
        {100.0, 50.0, std::nullopt},
        {-999.0, 50.0, std::nullopt},
        {std::nullopt, 50.0, std::nullopt},
        {20.0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto pe = haudeEvaporationMm(c.temperatureC, c.humidityPercent, 0.29);
        EXPECT_EQ(pe, c.expected) << c.temperatureC.value_or(-1) << " "
                                  << c.humidityPercent.value_or(-1);
    }
}

TEST(HaudeEvaporation, HaudeRecordOfTheDayRange) {
    const struct {
        long first;
        long last;
        int intervalMinutes;
        std::optional<long> record;
    } cases[] = {
        {25, 48, 60, 40},           // a whole hourly day: its sixteenth record, 15:00
        {1, 24, 60, 16},            // first day of the table, whole: F - 8 is 15:00 too
        {1, 14, 60, 6},             // first day beginning at 10:00: 15:00 counted back
        {49, 58, 60, std::nullopt}, // a last day of 10 records ends before 15:00
        {1, 5, 60, std::nullopt},   // first day of 5 records: nothing 8 records back
        {25, 40, 60, 40},           // the day range ends exactly at its Haude record
        {145, 288, 10, 235},        // 10-minute records: 90 records on, 15:00
        {1, 144, 10, 91},           // first day of 10-minute records: 15:00 counted back
        {1, 84, 10, 31},            // 10-minute day beginning at 10:00: 15:00
        {25, 48, 7, 40},            // an interval that does not divide the hour
    };
    for (const auto& c : cases) {
        EXPECT_EQ(haudeRecordNumber(c.first, c.last, c.intervalMinutes), c.record)
            << c.first << ".." << c.last << " every " << c.intervalMinutes;
    }
}

} // namespace
} // namespace velmo::derived
