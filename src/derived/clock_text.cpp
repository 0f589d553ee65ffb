/*
 * Turns decimal hours into clock text by truncating to whole hours, minutes and seconds. The
 * time-of-day form turns hour 24 back into 0, while the duration form keeps it.
 */
#include "derived/clock_text.h"

#include <cmath>
#include <cstdio>

namespace velmo::derived {

ClockParts splitDecimalHours(double hours) {
    // The steps use extended precision. For example, 2.75 gives 2 hours, m' = 45, 45 minutes and 0
    // seconds, which is "02:45:00".
    const long double x = hours;
    const long double wholeHours = std::trunc(x);
    const long double minutes = (x - wholeHours) * 60.0L;
    const long double wholeMinutes = std::trunc(minutes);
    const long double seconds = std::trunc((minutes - wholeMinutes) * 60.0L);
    return {static_cast<int>(wholeHours), static_cast<int>(wholeMinutes),
            static_cast<int>(seconds)};
}

ClockParts splitTimeOfDay(double hours) {
    ClockParts parts = splitDecimalHours(hours);
    // Only a whole hour of 24 is changed; 24.5 becomes 00:30:00.
    if (parts.hours == 24) {
        parts.hours = 0;
    }
    return parts;
}

std::string clockText(const ClockParts& parts) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", parts.hours, parts.minutes,
                  parts.seconds);
    return buffer;
}

std::string timeOfDayText(double hours) {
    return clockText(splitTimeOfDay(hours));
}

std::string durationText(double hours) {
    return clockText(splitDecimalHours(hours));
}

} // namespace velmo::derived
