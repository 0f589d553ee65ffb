#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// A calendar date and a date with time of day, to the second. The tables hold them as ISO
// texts ("YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS"); the user sees "dd.mm.yyyy" and "dd.mm.yyyy hh:nn".
using Date = std::chrono::sys_days;
using DateTime = std::chrono::sys_seconds;

Date makeDate(int year, unsigned month, unsigned day);
DateTime makeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                      int second = 0);

inline Date dateOf(DateTime value) {
    return std::chrono::floor<std::chrono::days>(value);
}
inline DateTime atMidnight(Date value) {
    return DateTime(value);
}

// Whole days since 30.12.1899, the day count of the classic date-time value; the fraction
// (time of day) is cut off.
long dayNumber(DateTime value);

// Seconds since midnight.
int secondsOfDay(DateTime value);

std::string formatDate(Date value);             // "dd.mm.yyyy"
std::string formatDateTime(DateTime value);     // "dd.mm.yyyy hh:nn"
std::string formatDateTimeLong(DateTime value); // "dd.mm.yyyy hh:nn:ss"
std::string formatIsoDate(Date value);          // "YYYY-MM-DD"
std::string formatIsoDateTime(DateTime value);  // "YYYY-MM-DD HH:MM:SS"
// Clock text "HH:MM:SS" of a number of seconds (0 <= seconds < 86400 for a time of day).
std::string formatClock(long seconds);

// "dd.mm.yyyy" (day and month may have one digit); checks that the date exists.
std::optional<Date> parseDate(std::string_view text);
// "dd.mm.yyyy", optionally followed by a blank and "hh:nn" or "hh:nn:ss".
std::optional<DateTime> parseDateTime(std::string_view text);
// "YYYY-MM-DD" or "YYYY-MM-DD HH:MM[:SS]" (also with "T" between date and time).
std::optional<DateTime> parseIsoDateTime(std::string_view text);

} // namespace velmo
