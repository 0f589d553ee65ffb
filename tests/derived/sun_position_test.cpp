#include "derived/clock_text.h"
#include "derived/sun_position.h"
#include "derived/sun_position_line.h"

#include <gtest/gtest.h>

namespace velmo::derived {
namespace {

// 50° N, 10° E, time zone 1 (zone meridian 15° E).
const SunSite kSite{50.0, 10.0, 15.0};

TEST(SunPosition, MidsummerAtFiftyNorth) {
    const SunDay day = sunDay(172, kSite);
    EXPECT_NEAR(day.declinationDegrees, 23.4382, 5e-5);
    EXPECT_NEAR(day.equationOfTimeMinutes, -1.2998, 5e-5);
    EXPECT_EQ(day.equationOfTimeText, "-00:01:17");
    EXPECT_NEAR(day.sunsetHourAngleDegrees, 121.109, 5e-4);
    EXPECT_EQ(day.sunriseText, "03:55:33");
    EXPECT_EQ(day.sunsetText, "20:04:26");
    EXPECT_EQ(day.dayLengthText, "16:08:52");

    const SunHour noon = sunHour(day, 12, kSite);
    EXPECT_EQ(noon.trueLocalTimeText, "11:38:42");
    EXPECT_NEAR(noon.hourAngleDegrees, -5.325, 1e-9);
    EXPECT_NEAR(noon.elevationDegrees, 63.114, 5e-4);
    EXPECT_NEAR(noon.azimuthDegrees, -10.853, 5e-4);
    EXPECT_NEAR(noon.incidenceAngleDegrees, 90.0 - noon.elevationDegrees, 1e-9);
}

TEST(SunPosition, MidwinterAtFiftyNorth) {
    const SunDay day = sunDay(355, kSite);
    EXPECT_NEAR(day.equationOfTimeMinutes, 2.2834, 5e-5);
    EXPECT_EQ(day.equationOfTimeText, "00:02:17");
    EXPECT_EQ(day.sunriseText, "08:04:26");
    EXPECT_EQ(day.sunsetText, "15:55:33");
    EXPECT_EQ(day.dayLengthText, "07:51:07");
}

TEST(SunPosition, DeclinationNearZeroAtEquinoxAndWithinTheTropics) {
    EXPECT_NEAR(declinationDegrees(81), -0.098, 1e-3);
    for (int n = 1; n <= 366; ++n) {
        EXPECT_LE(std::abs(declinationDegrees(n)), 23.43929111) << n;
    }
}

TEST(SunPosition, SunriseAndSunsetSymmetricAboutNoonWithSecondsCut) {
    // Cut seconds let the two texts add up to 23:59:59 (03:55:33 + 20:04:26).
    const double ws = sunsetHourAngleDegrees(50.0, declinationDegrees(172));
    EXPECT_NEAR(sunriseHours(ws) + sunsetHours(ws), 24.0, 1e-12);
    EXPECT_NEAR(dayLengthHours(ws), sunsetHours(ws) - sunriseHours(ws), 1e-12);
}

TEST(SunPosition, EquationOfTimeText) {
    const struct {
        double minutes;
        const char* text;
    } cases[] = {
        {-1.2998, "-00:01:17"}, {2.2834, "00:02:17"}, {-0.5, "-00:00:30"}, {14.25, "00:14:15"},
        {-16.25, "-00:16:15"},  {0.0, "00:00:00"},    {0.999, "00:00:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equationOfTimeText(c.minutes), c.text) << c.minutes;
    }
}

TEST(SunPosition, HourAngleFromSplitTrueLocalTime) {
    EXPECT_DOUBLE_EQ(hourAngleDegrees({12, 0, 0}), 0.0);
    EXPECT_DOUBLE_EQ(hourAngleDegrees({6, 0, 0}), -90.0);
    EXPECT_DOUBLE_EQ(hourAngleDegrees({18, 30, 0}), 97.5);
    EXPECT_DOUBLE_EQ(hourAngleDegrees({11, 38, 42}), -5.325);
}

TEST(SunPosition, TrueLocalTimeFallsBackToTheClockHourOutsideTheDay) {
    // 20° west of the zone meridian: 80 minutes behind, so hour 1 lies before midnight.
    const SunSite west{48.5, -5.0, 15.0};
    const SunDay day = sunDay(1, west);
    const SunHour first = sunHour(day, 1, west);
    ASSERT_LT(first.trueLocalTimeHours, 0.0);
    EXPECT_EQ(first.trueLocalTimeText, "01:00:00");
    // The hour angle still comes from the split (negative) true local time, not from 01:00.
    EXPECT_DOUBLE_EQ(first.hourAngleDegrees,
                     hourAngleDegrees(splitTimeOfDay(first.trueLocalTimeHours)));
    EXPECT_LT(first.hourAngleDegrees, -180.0);

    // 30° east of the zone meridian: hour 24 lies after 25:00 and shows as 00:00:00.
    const SunSite east{50.0, 30.0, 0.0};
    const SunHour last = sunHour(sunDay(1, east), 24, east);
    ASSERT_GE(last.trueLocalTimeHours, 25.0);
    EXPECT_EQ(last.trueLocalTimeText, "00:00:00");
    // Between 24:00 and 25:00 hour 24 of the true local time is written as 00.
    EXPECT_EQ(trueLocalTimeText(24.5, 24), "00:30:00");
}

TEST(SunPosition, AzimuthIsNegativeBeforeAndPositiveAfterTrueNoon) {
    const SunDay day = sunDay(100, kSite);
    for (int hour = 1; hour <= 24; ++hour) {
        const SunHour h = sunHour(day, hour, kSite);
        EXPECT_GE(h.azimuthDegrees, -90.0);
        EXPECT_LE(h.azimuthDegrees, 90.0);
        EXPECT_EQ(h.azimuthDegrees < 0.0, h.hourAngleDegrees < 0.0) << hour;
    }
}

TEST(SunPosition, PolarDayAndNightGiveFullAndEmptyDays) {
    // 70° N: the sun does not set at midsummer and does not rise at midwinter.
    const SunSite arctic{70.0, 10.0, 15.0};
    const SunDay summer = sunDay(172, arctic);
    EXPECT_DOUBLE_EQ(summer.sunsetHourAngleDegrees, 180.0);
    EXPECT_EQ(summer.sunriseText, "00:00:00");
    EXPECT_EQ(summer.sunsetText, "00:00:00");
    EXPECT_EQ(summer.dayLengthText, "24:00:00");
    const SunDay winter = sunDay(355, arctic);
    EXPECT_DOUBLE_EQ(winter.sunsetHourAngleDegrees, 0.0);
    EXPECT_EQ(winter.sunriseText, "12:00:00");
    EXPECT_EQ(winter.sunsetText, "12:00:00");
    EXPECT_EQ(winter.dayLengthText, "00:00:00");
}

TEST(SunPosition, SunInTheZenith) {
    // Latitude equal to the declination, at true noon: elevation 90°, incidence 0°.
    const double declination = declinationDegrees(172);
    EXPECT_NEAR(elevationDegrees(declination, declination, 0.0), 90.0, 1e-6);
    EXPECT_NEAR(incidenceAngleDegrees(declination, declination, 0.0, 0.0, 0.0), 0.0, 1e-6);
}

TEST(SunPosition, IncidenceOnAnInclinedPlane) {
    // A plane tilted by the latitude towards south faces the equinox noon sun head-on.
    EXPECT_NEAR(incidenceAngleDegrees(0.0, 50.0, 0.0, 50.0, 0.0), 0.0, 1e-6);
    // Tilted 90° towards east, the sun at 6:00 of the equinox on the equator shines straight
    // on it.
    EXPECT_NEAR(incidenceAngleDegrees(0.0, 0.0, -90.0, 90.0, -90.0), 0.0, 1e-6);
}

TEST(ClockText, SecondsAreCutAndHour24IsMidnight) {
    const struct {
        double hours;
        const char* timeOfDay;
        const char* duration;
    } cases[] = {
        {3.5, "03:30:00", "03:30:00"},
        {1.0 + 59.9 / 3600.0, "01:00:59", "01:00:59"},
        {11.0 + 59.0 / 60.0 + 59.99 / 3600.0, "11:59:59", "11:59:59"},
        {24.0, "00:00:00", "24:00:00"},
        {0.0, "00:00:00", "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timeOfDayText(c.hours), c.timeOfDay) << c.hours;
        EXPECT_EQ(durationText(c.hours), c.duration) << c.hours;
    }
}

} // namespace
} // namespace velmo::derived
