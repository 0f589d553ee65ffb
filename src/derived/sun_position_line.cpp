/*
 * Computes the day and hour sun values of the sun-position file and formats one data line from
 * them. sunDay gathers what depends only on the day number and latitude. sunHour takes that SunDay
 * and adds the values of one clock hour. sunPositionLine joins both with the date into thirteen
 * ';'-separated fields, the order the file reader relies on.
 */
#include "derived/sun_position_line.h"

#include "common/number_text.h"
#include "derived/sun_position.h"

namespace velmo::derived {

SunDay sunDay(int dayOfYear, const SunSite& site) {
    SunDay day;
    day.dayOfYear = dayOfYear;
    day.declinationDegrees = declinationDegrees(dayOfYear);
    day.equationOfTimeMinutes = equationOfTimeMinutes(dayOfYear);
    day.equationOfTimeText = equationOfTimeText(day.equationOfTimeMinutes);
    // The sunset hour angle depends only on latitude and declination, so sunrise, sunset and day
    // length are symmetric about 12:00 true local time.
    day.sunsetHourAngleDegrees =
        sunsetHourAngleDegrees(site.latitudeDegrees, day.declinationDegrees);
    day.sunriseText = timeOfDayText(sunriseHours(day.sunsetHourAngleDegrees));
    day.sunsetText = timeOfDayText(sunsetHours(day.sunsetHourAngleDegrees));
    day.dayLengthText = durationText(dayLengthHours(day.sunsetHourAngleDegrees));
    return day;
}

SunHour sunHour(const SunDay& day, int clockHour, const SunSite& site) {
    SunHour hour;
    hour.clockHour = clockHour;
    // Uses the day's equation of time, so the SunDay must come from sunDay for the same day.
    hour.trueLocalTimeHours = trueLocalTimeHours(
        clockHour, site.longitudeDegrees, site.zoneMeridianDegrees, day.equationOfTimeMinutes);
    hour.trueLocalTimeText = trueLocalTimeText(hour.trueLocalTimeHours, clockHour);
    // The hour angle is formed from the split true local time, also where its text fell back.
    hour.hourAngleDegrees = hourAngleDegrees(splitTimeOfDay(hour.trueLocalTimeHours));
    hour.elevationDegrees =
        elevationDegrees(day.declinationDegrees, site.latitudeDegrees, hour.hourAngleDegrees);
    hour.azimuthDegrees =
        azimuthDegrees(day.declinationDegrees, hour.hourAngleDegrees, hour.elevationDegrees);
    hour.incidenceAngleDegrees = incidenceAngleDegrees(day.declinationDegrees, site.latitudeDegrees,
                                                       hour.hourAngleDegrees, 0.0, 0.0);
    return hour;
}

std::string sunPositionLine(const SunDay& day, Date date, const SunHour& hour) {
    std::string line;
    line.reserve(160);
    // The separator goes before every field but the first, so the line has no leading or trailing
    // ';'.
    const auto field = [&line](const std::string& text) {
        if (!line.empty()) {
            line += ';';
        }
        line += text;
    };
    field(std::to_string(day.dayOfYear));
    field(formatDate(date));
    // Hour 24 is written as 00; hours 1 to 23 keep their value.
    field(clockText({hour.clockHour % 24, 0, 0}));
    field(formatGeneral(day.declinationDegrees));
    field(day.equationOfTimeText);
    field(hour.trueLocalTimeText);
    field(formatGeneral(hour.hourAngleDegrees));
    field(formatGeneral(hour.elevationDegrees));
    field(formatGeneral(hour.azimuthDegrees));
    field(day.sunriseText);
    field(day.sunsetText);
    field(day.dayLengthText);
    field(formatGeneral(hour.incidenceAngleDegrees));
    return line;
}

} // namespace velmo::derived
