/*
 * Converts between std::chrono day and second counts and the program's date texts: dotted dates,
 * ISO dates, clock texts and the day count from 30.12.1899. The parsers share a cursor, with
 * readNumber and expect moving a position through the text and validDate rejecting dates that do
 * not exist. Each parser must reach the end of its text, so trailing characters make it fail. The
 * formatters build on formatDate, formatIsoDate and formatClock, and use floor to days to split a
 * time into its date and its seconds of the day.
 */
#include "common/date_time.h"

#include <cctype>
#include <cstdio>

namespace velmo {

namespace {

using namespace std::chrono;

// 30.12.1899 is day 0 of the classic day count.
constexpr sys_days kDayZero = sys_days(year(1899) / December / 30);

// Reads at most maxDigits digits and moves pos past them; out is set even when too few were read.
// For "123" with one to two digits, out is 12 and pos stops on '3', which the callers' end-of-text
// checks then reject.
bool readNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& out) {
    int digits = 0;
    int value = 0;
    while (pos < text.size() && digits < maxDigits &&
           std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    out = value;
    return digits >= minDigits;
}

// Moves past c only when it is the next character, so a failed check for an optional separator
// leaves pos where it was.
bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// ok() rejects days that do not exist, such as 31.02 or 29.02 in a non-leap year, and month 0; the
// parsers pass only values read from digits, so none is negative.
std::optional<Date> validDate(int y, int m, int d) {
    const year_month_day ymd{year(y), month(static_cast<unsigned>(m)),
                             day(static_cast<unsigned>(d))};
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return sys_days(ymd);
}

// Reads "hh:nn" or "hh:nn:ss" from pos to the end of the text.
std::optional<int> readTimeOfDay(std::string_view text, std::size_t pos) {
    int h = 0;
    int n = 0;
    int s = 0;
    if (!readNumber(text, pos, 1, 2, h) || !expect(text, pos, ':') ||
        !readNumber(text, pos, 2, 2, n)) {
        return std::nullopt;
    }
    // A second colon commits to seconds, so "07:05:" fails instead of being read as "07:05".
    if (expect(text, pos, ':') && !readNumber(text, pos, 2, 2, s)) {
        return std::nullopt;
    }
    // Hours must be 0 to 23 and minutes and seconds 0 to 59, so "24:00" and any trailing text
    // fail. "7:05" gives 7 * 3600 + 5 * 60 = 25500.
    if (pos != text.size() || h > 23 || n > 59 || s > 59) {
        return std::nullopt;
    }
    return h * 3600 + n * 60 + s;
}

} // namespace

Date makeDate(int y, unsigned m, unsigned d) {
    // Builds the date without the validDate check that the parse functions apply to text.
    return sys_days(year(y) / month(m) / day(d));
}

DateTime makeDateTime(int y, unsigned m, unsigned d, int hour, int minute, int second) {
    // Parts out of range carry over through chrono arithmetic, so hour 25 lands at 01:00 of the
    // next day.
    return DateTime(makeDate(y, m, d)) + hours(hour) + minutes(minute) + seconds(second);
}

long dayNumber(DateTime value) {
    // floor rounds toward the past, so times before day 0 still fall on the right day; 01.01.1900
    // 12:00 gives 2.
    return static_cast<long>((floor<days>(value) - kDayZero).count());
}

int secondsOfDay(DateTime value) {
    // Because of floor the result lies in 0 to 86399, also for times before 1970.
    return static_cast<int>((value - floor<days>(value)).count());
}

std::string formatDate(Date value) {
    const year_month_day ymd(value);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02u.%02u.%04d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    return buffer;
}

std::string formatDateTime(DateTime value) {
    const int s = secondsOfDay(value);
    char buffer[24];
    // Seconds are cut off, not rounded, so 12:34:59 shows as "12:34".
    std::snprintf(buffer, sizeof buffer, " %02d:%02d", s / 3600, s / 60 % 60);
    return formatDate(dateOf(value)) + buffer;
}

std::string formatDateTimeLong(DateTime value) {
    return formatDate(dateOf(value)) + " " + formatClock(secondsOfDay(value));
}

std::string formatIsoDate(Date value) {
    const year_month_day ymd(value);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return buffer;
}

std::string formatIsoDateTime(DateTime value) {
    return formatIsoDate(dateOf(value)) + " " + formatClock(secondsOfDay(value));
}

std::string formatClock(long seconds) {
    char buffer[32];
    // Hours do not wrap at 24, so 90061 seconds give "25:01:01".
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buffer;
}

std::optional<Date> parseDate(std::string_view text) {
    std::size_t pos = 0;
    int d = 0;
    int m = 0;
    int y = 0;
    if (!readNumber(text, pos, 1, 2, d) || !expect(text, pos, '.') ||
        !readNumber(text, pos, 1, 2, m) || !expect(text, pos, '.') ||
        !readNumber(text, pos, 4, 4, y) || pos != text.size()) {
        return std::nullopt;
    }
    return validDate(y, m, d);
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    // The date is only the part before the first blank. After a second blank the time part starts
    // with a blank, which readNumber rejects.
    const auto blank = text.find(' ');
    const auto date = parseDate(text.substr(0, blank));
    if (!date) {
        return std::nullopt;
    }
    if (blank == std::string_view::npos) {
        // With no blank the result is midnight of the date.
        return DateTime(*date);
    }
    const auto time = readTimeOfDay(text, blank + 1);
    if (!time) {
        return std::nullopt;
    }
    return DateTime(*date) + seconds(*time);
}

std::optional<DateTime> parseIsoDateTime(std::string_view text) {
    std::size_t pos = 0;
    int y = 0;
    int m = 0;
    int d = 0;
    if (!readNumber(text, pos, 4, 4, y) || !expect(text, pos, '-') ||
        !readNumber(text, pos, 1, 2, m) || !expect(text, pos, '-') ||
        !readNumber(text, pos, 1, 2, d)) {
        return std::nullopt;
    }
    const auto date = validDate(y, m, d);
    if (!date) {
        return std::nullopt;
    }
    // A date alone gives midnight. Otherwise exactly one ' ' or 'T' must follow, so two blanks
    // before the time fail.
    if (pos == text.size()) {
        return DateTime(*date);
    }
    if (text[pos] != ' ' && text[pos] != 'T') {
        return std::nullopt;
    }
    const auto time = readTimeOfDay(text, pos + 1);
    if (!time) {
        return std::nullopt;
    }
    return DateTime(*date) + seconds(*time);
}

} // namespace velmo
