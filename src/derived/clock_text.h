#pragma once

#include <string>

namespace velmo::derived {

// A time split into whole hours, minutes and seconds, the seconds cut, not rounded.
struct ClockParts {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Splits decimal hours: h = Int(x), m' = (x - h) x 60, m = Int(m'), s = Int(Frac(m') x 60),
// computed in extended precision. Negative times give negative parts.
ClockParts splitDecimalHours(double hours);

// Splits decimal hours as a time of day: hour 24 becomes hour 0.
ClockParts splitTimeOfDay(double hours);

// "HH:MM:SS" of the given parts (two digits each).
std::string clockText(const ClockParts& parts);

// Clock text of a time of day in decimal hours, seconds cut, hour 24 written as 00.
std::string timeOfDayText(double hours);

// Clock text of a duration in decimal hours, seconds cut; 24 hours stay "24:00:00".
std::string durationText(double hours);

} // namespace velmo::derived
