#include "derived/day_values.h"
#include "derived/sun_position.h"
#include "derived/sunshine_duration.h"

#include <gtest/gtest.h>
#include <vector>

namespace velmo::derived {
namespace {

const AngstroemCoefficients kJune{0.229, 0.528};

// A day of hourly radiation readings that add up to the given sum in W/m2, spread over the
// hours 6 to 17, with the first `unusable` hours of the day unusable ("#NV" or -999).
std::vector<std::optional<double>> hourlyDay(double sumWm2, int unusable = 0, int records = 24) {
    std::vector<std::optional<double>> readings(static_cast<std::size_t>(records), 0.0);
    for (int hour = 6; hour < 18; ++hour) {
        readings[static_cast<std::size_t>(hour)] = sumWm2 / 12.0;
    }
    for (int i = 0; i < unusable; ++i) {
        readings[static_cast<std::size_t>(i)] = i % 2 == 0 ? std::nullopt : std::optional(-999.0);
    }
    return readings;
}

std::optional<double> sunshineOfMidsummer(const RadiationDay& day) {
    return sunshineDurationHours(day, declinationDegrees(172), 50.0, [] { return kJune; });
}

TEST(SunshineDuration, AngstroemTermsOfMidsummerAtFiftyNorth) {
    const double declination = declinationDegrees(172);
    const double ws = sunsetHourAngleDegrees(50.0, declination);
    EXPECT_NEAR(ws, 121.109, 5e-4);
    EXPECT_NEAR(extraterrestrialRadiationKWhM2(50.0, declination, ws), 11.968, 5e-4);
    EXPECT_NEAR(possibleSunshineHours(ws), 16.107, 5e-4);
}

TEST(SunshineDuration, WorkedDaysOfMidsummer) {
    const struct {
        double sumWm2;
        double hours;
        double stored;
    } cases[] = {
        {6000.0, 8.31, 8.3},
        {2000.0, 0.0, 0.0},    // below the share A of the top-of-atmosphere radiation
        {9500.0, 17.23, 17.2}, // not capped at the possible 16.1 hours
        {0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        const RadiationDay day = sumGlobalRadiation(hourlyDay(c.sumWm2), 1.0);
        EXPECT_NEAR(day.globalRadiationKWhM2, c.sumWm2 / 1000.0, 1e-9);
        const auto hours = sunshineOfMidsummer(day);
        ASSERT_TRUE(hours) << c.sumWm2;
        EXPECT_NEAR(*hours, c.hours, 5e-3) << c.sumWm2;
        EXPECT_DOUBLE_EQ(roundForStorage(*hours), c.stored) << c.sumWm2;
    }
}

TEST(SunshineDuration, TenMinuteRecordsContributeASixthEach) {
    std::vector<std::optional<double>> readings(144, 0.0);
    for (int i = 36; i < 108; ++i) {
        readings[static_cast<std::size_t>(i)] = 500.0; // 72 records = 12 hours of 500 W/m2
    }
    const RadiationDay day = sumGlobalRadiation(readings, 10.0 / 60.0);
    EXPECT_NEAR(day.globalRadiationKWhM2, 6.0, 1e-9);
    EXPECT_EQ(day.records, 144);
    EXPECT_NEAR(*sunshineOfMidsummer(day), 8.31, 5e-3);
}

TEST(SunshineDuration, TooManyGapsGiveZeroWithoutAskingForCoefficients) {
    int asked = 0;
    const auto coefficients = [&asked] {
        ++asked;
        return kJune;
    };
    // 6 of 24 unusable (25 %): computed from the other 18.
    const RadiationDay enough = sumGlobalRadiation(hourlyDay(6000.0, 6), 1.0);
    EXPECT_EQ(enough.missingRecords, 6);
    const auto computed =
        sunshineDurationHours(enough, declinationDegrees(172), 50.0, coefficients);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(computed);
    EXPECT_NEAR(*computed, 8.31, 5e-3);

    // 7 of 24 unusable (29 %): SD is 0 and the coefficients are not looked up.
    const RadiationDay gappy = sumGlobalRadiation(hourlyDay(6000.0, 7), 1.0);
    EXPECT_EQ(sunshineDurationHours(gappy, declinationDegrees(172), 50.0, coefficients), 0.0);
    EXPECT_EQ(asked, 1);
}

TEST(SunshineDuration, UndefinedDaysAreNotComputed) {
    // No record on the day, and a coefficient B of 0.
    EXPECT_FALSE(sunshineOfMidsummer(RadiationDay{}));
    const RadiationDay day = sumGlobalRadiation(hourlyDay(6000.0), 1.0);
    EXPECT_FALSE(sunshineDurationHours(day, declinationDegrees(172), 50.0, [] {
        return AngstroemCoefficients{0.229, 0.0};
    }));
}

TEST(SunshineDuration, PolarNightHasNoSunshineAndPolarDayIsComputed) {
    const RadiationDay dark = sumGlobalRadiation(hourlyDay(0.0), 1.0);
    EXPECT_EQ(sunshineDurationHours(dark, declinationDegrees(355), 80.0, [] { return kJune; }),
              0.0);
    const RadiationDay bright = sumGlobalRadiation(hourlyDay(6000.0), 1.0);
    const auto polarDay =
        sunshineDurationHours(bright, declinationDegrees(172), 80.0, [] { return kJune; });
    ASSERT_TRUE(polarDay);
    EXPECT_GT(*polarDay, 0.0);
}

} // namespace
} // namespace velmo::derived
