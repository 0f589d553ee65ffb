/*
 * Computes the sun's declination, equation of time, true local time, hour angle, elevation,
 * azimuth, sunset hour angle and angle of incidence from degree inputs. The functions share no
 * state; a caller chains them, the day values first, then the hour values from the true local
 * time. All trigonometry runs in long double and is cut back to double only on return. unitRange
 * keeps every asin and acos argument within -1 to 1.
 */
#include "derived/sun_position.h"

#include <algorithm>
#include <cmath>

namespace velmo::derived {

namespace {

using Extended = long double;

// The degree-to-radian factor widened to long double; every angle is multiplied by it before sin
// or cos and divided by it after asin or acos.
constexpr Extended kK = kRadiansPerDegree;

// Keeps the argument of asin and acos within their domain where rounding pushed it outside.
Extended unitRange(Extended value) {
    return std::clamp(value, -1.0L, 1.0L);
}

} // namespace

double declinationDegrees(int dayOfYear) {
    // 360 x (n + 284) fits an int for every day of a year, so the product is exact before the
    // division; day 1 gives 102600, about 280.9 degrees, and a declination near -23.0.
    const int angle = 360 * (dayOfYear + 284); // formed as an integer before the division
    return static_cast<double>(23.43929111L * std::sin(kK * angle / 365.242199L));
}

double equationOfTimeMinutes(int dayOfYear) {
    // Day angle in degrees, 0 on 1 January; 229.2 turns the series into minutes.
    const Extended b = (dayOfYear - 1) * 0.9856473347976968L; // 360 / 365.242199 per day
    return static_cast<double>(
        229.2L * (0.000075L + 0.001868L * std::cos(kK * b) - 0.032077L * std::sin(kK * b) -
                  0.014615L * std::cos(2 * kK * b) - 0.04089L * std::sin(2 * kK * b)));
}

std::string equationOfTimeText(double equationOfTimeMinutes) {
    const Extended e = equationOfTimeMinutes;
    const Extended minutes = std::trunc(e);
    // Both parts are truncated toward zero, so they keep the sign of e; -1.29 gives -1 minute and
    // -17 seconds (0.29 x 60 = 17.4, cut).
    const Extended seconds = std::trunc((e - minutes) * 60.0L);
    const std::string text =
        clockText({0, static_cast<int>(std::fabs(minutes)), static_cast<int>(std::fabs(seconds))});
    // The sign is taken from the value itself, not from the cut parts, so -0.01 still gets its "-"
    // although both parts are 0.
    return equationOfTimeMinutes < 0 ? "-" + text : text;
}

double trueLocalTimeHours(int clockHour, double longitudeDegrees, double zoneMeridianDegrees,
                          double equationOfTimeMinutes) {
    // Four minutes of time per degree between station longitude and zone meridian, plus the
    // equation of time, turned into hours; hour 12 at 10 degrees east in zone meridian 15 with E =
    // 0 gives 12 - 20/60, about 11.667.
    return static_cast<double>(
        clockHour + (4.0L * (static_cast<Extended>(longitudeDegrees) - zoneMeridianDegrees) +
                     equationOfTimeMinutes) /
                        60.0L);
}

std::string trueLocalTimeText(double trueLocalTimeHours, int clockHour) {
    // The bound 25 admits values past 24, which arise at clock hour 24 east of the zone meridian;
    // below 0 or from 25 on, the text falls back to the whole clock hour.
    if (trueLocalTimeHours >= 0.0 && trueLocalTimeHours < 25.0) {
        return timeOfDayText(trueLocalTimeHours);
    }
    // The modulo prints clock hour 24 as 00.
    return clockText({clockHour % 24, 0, 0});
}

double hourAngleDegrees(const ClockParts& trueLocalTime) {
    // Minutes since midnight times 0.25 degrees per minute, less 180: 12:00:00 gives 0, 06:00:00
    // gives -90.
    return static_cast<double>(
        (60.0L * trueLocalTime.hours + trueLocalTime.minutes + trueLocalTime.seconds / 60.0L) *
            0.25L -
        180.0L);
}

double elevationDegrees(double declinationDegrees, double latitudeDegrees,
                        double hourAngleDegrees) {
    const Extended d = kK * declinationDegrees;
    const Extended p = kK * latitudeDegrees;
    const Extended w = kK * hourAngleDegrees;
    return static_cast<double>(
        std::asin(unitRange(std::sin(d) * std::sin(p) + std::cos(w) * std::cos(d) * std::cos(p))) /
        kK);
}

double azimuthDegrees(double declinationDegrees, double hourAngleDegrees, double elevationDegrees) {
    const Extended d = kK * declinationDegrees;
    const Extended w = kK * hourAngleDegrees;
    const Extended a = kK * elevationDegrees;
    return static_cast<double>(std::asin(unitRange(std::cos(d) * std::sin(w) / std::cos(a))) / kK);
}

double sunsetHourAngleDegrees(double latitudeDegrees, double declinationDegrees) {
    const Extended product = std::tan(kK * latitudeDegrees) * std::tan(kK * declinationDegrees);
    // cos ws = -tan p x tan d; where the product exceeds 1 in size, the clamp makes acos give 180
    // (product below -1) or 0 (product above 1).
    return static_cast<double>(std::acos(unitRange(-product)) / kK);
}

double sunriseHours(double sunsetHourAngleDegrees) {
    return static_cast<double>(12.0L - sunsetHourAngleDegrees / 15.0L);
}

double sunsetHours(double sunsetHourAngleDegrees) {
    return static_cast<double>(12.0L + sunsetHourAngleDegrees / 15.0L);
}

double dayLengthHours(double sunsetHourAngleDegrees) {
    return static_cast<double>(2.0L * sunsetHourAngleDegrees / 15.0L);
}

double incidenceAngleDegrees(double declinationDegrees, double latitudeDegrees,
                             double hourAngleDegrees, double tiltDegrees,
                             double planeAzimuthDegrees) {
    const Extended d = kK * declinationDegrees;
    const Extended p = kK * latitudeDegrees;
    const Extended w = kK * hourAngleDegrees;
    const Extended b = kK * tiltDegrees;
    const Extended g = kK * planeAzimuthDegrees;
    // With tilt b and plane azimuth g both 0, the second and fifth terms vanish and the fourth has
    // sin b = 0, so c is the elevation's sine and the result is 90 minus the elevation.
    const Extended c = std::sin(d) * std::sin(p) * std::cos(b) -
                       std::sin(d) * std::cos(p) * std::sin(b) * std::cos(g) +
                       std::cos(d) * std::cos(p) * std::cos(b) * std::cos(w) +
                       std::cos(d) * std::sin(p) * std::sin(b) * std::cos(g) * std::cos(w) +
                       std::cos(d) * std::sin(b) * std::sin(g) * std::sin(w);
    return static_cast<double>(std::acos(unitRange(c)) / kK);
}

} // namespace velmo::derived
