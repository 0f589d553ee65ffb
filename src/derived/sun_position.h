#pragma once

#include "derived/clock_text.h"

#include <string>

namespace velmo::derived {

// Sun geometry of one day and hour at a station. Every angle is in degrees. Each function
// computes in extended precision and hands back its result as a double, as the sun-position
// file holds it.

// Degrees to radians, as the double of pi/180.
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

// Declination of the sun in degrees on day n of the year (1 January = 1), after Cooper.
double declinationDegrees(int dayOfYear);

// Equation of time in minutes on day n of the year, after Spencer (Fourier series).
double equationOfTimeMinutes(int dayOfYear);

// Equation of time as "-00:01:17": whole minutes and cut seconds, "-" when negative.
std::string equationOfTimeText(double equationOfTimeMinutes);

// True local time in decimal hours at clock hour H (1 to 24) for a station at the given
// longitude whose time zone has the given meridian (both degrees, east positive).
double trueLocalTimeHours(int clockHour, double longitudeDegrees, double zoneMeridianDegrees,
                          double equationOfTimeMinutes);

// Text of the true local time: its clock text while 0 <= W < 25, otherwise the clock hour of
// the line itself (hour 24 as 00) with zero minutes and seconds.
std::string trueLocalTimeText(double trueLocalTimeHours, int clockHour);

// Hour angle in degrees from the split true local time, negative before true noon.
double hourAngleDegrees(const ClockParts& trueLocalTime);

// Sun elevation above the horizon in degrees.
double elevationDegrees(double declinationDegrees, double latitudeDegrees, double hourAngleDegrees);

// Sun azimuth in degrees from south, -90 to +90 (arcsine form), negative before true noon.
double azimuthDegrees(double declinationDegrees, double hourAngleDegrees, double elevationDegrees);

// Sunset hour angle in degrees; 180 when the sun does not set (polar day), 0 when it does not
// rise (polar night).
double sunsetHourAngleDegrees(double latitudeDegrees, double declinationDegrees);

// Sunrise, sunset and day length in decimal hours of true local time, symmetric about noon.
double sunriseHours(double sunsetHourAngleDegrees);
double sunsetHours(double sunsetHourAngleDegrees);
double dayLengthHours(double sunsetHourAngleDegrees);

// Angle of incidence in degrees of the sun's rays on a plane of the given tilt and azimuth
// (both 0 for a horizontal plane, where it equals 90 degrees minus the elevation).
double incidenceAngleDegrees(double declinationDegrees, double latitudeDegrees,
                             double hourAngleDegrees, double tiltDegrees,
                             double planeAzimuthDegrees);

} // namespace velmo::derived
