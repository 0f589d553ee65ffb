#pragma once

#include "common/date_time.h"

#include <string>

namespace velmo::derived {

// Where a station lies, in degrees: latitude north positive, longitude east positive, and the
// meridian of its time zone.
struct SunSite {
    double latitudeDegrees = 0.0;
    double longitudeDegrees = 0.0;
    double zoneMeridianDegrees = 0.0;
};

// The sun values that hold for a whole day.
struct SunDay {
    int dayOfYear = 0;
    double declinationDegrees = 0.0;
    double equationOfTimeMinutes = 0.0;
    double sunsetHourAngleDegrees = 0.0;
    std::string equationOfTimeText;
    std::string sunriseText;
    std::string sunsetText;
    std::string dayLengthText;
};

// The sun values of one clock hour of a day.
struct SunHour {
    int clockHour = 0; // 1 to 24
    double trueLocalTimeHours = 0.0;
    std::string trueLocalTimeText;
    double hourAngleDegrees = 0.0;
    double elevationDegrees = 0.0;
    double azimuthDegrees = 0.0;
    double incidenceAngleDegrees = 0.0; // on the horizontal plane
};

SunDay sunDay(int dayOfYear, const SunSite& site);
SunHour sunHour(const SunDay& day, int clockHour, const SunSite& site);

// One data line of the sun-position file (without line end): thirteen fields separated by ";",
// numbers in the general form with decimal comma.
std::string sunPositionLine(const SunDay& day, Date date, const SunHour& hour);

} // namespace velmo::derived
