/*
 * Reads the cell texts of logger files: numbers with either decimal sign, missing-reading markers
 * turned into -999, dates, times of day up to 24:00 and whole time stamps. Each parser trims
 * blanks first and returns nullopt for text it does not take. parseImportStamp tries the general
 * date-time parsers first. Only then does it split the text itself and reuse parseImportDate and
 * parseImportTimeOfDay.
 */
#include "importing/import_values.h"

#include "common/trim_blanks.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velmo {

namespace {

// Matches "nan" in any mix of letter case, and nothing longer or shorter.
bool isNotANumberMarker(std::string_view text) {
    return text.size() == 3 && (text[0] == 'n' || text[0] == 'N') &&
           (text[1] == 'a' || text[1] == 'A') && (text[2] == 'n' || text[2] == 'N');
}

constexpr double kMissing = -999.0;

// Digits at pos, at least one and at most maxDigits; moves pos behind them.
bool readDigits(std::string_view text, std::size_t& pos, std::size_t maxDigits, int& value) {
    const std::size_t start = pos;
    value = 0;
    // maxDigits caps the count, so "123" read with 2 stops after "12" and leaves the "3" for the
    // caller to reject.
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

} // namespace

std::optional<double> parseImportValue(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty() || text == "#NV" || isNotANumberMarker(text)) {
        // These markers become -999, the same value a logger writes for a missing reading itself.
        return kMissing;
    }
    // Only one leading "+" is dropped. from_chars takes no "+" at the start, so "++5" fails below.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    std::array<char, 64> buffer{};
    // A text longer than the buffer cannot be copied into it and counts as no number. from_chars
    // is given the end pointer, so the buffer needs no terminator.
    if (text.empty() || text.size() > buffer.size()) {
        return std::nullopt;
    }
    bool separator = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Comma and point are treated alike and only one may appear: "1,5" and "1.5" give 1.5,
        // while "1.234,5" fails.
        if (c == ',' || c == '.') {
            if (separator) {
                return std::nullopt;
            }
            separator = true;
            c = '.';
        } else if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E')) {
            return std::nullopt; // from_chars would also take "inf" and hexadecimal forms
        }
        buffer[i] = c;
    }
    double value = 0.0;
    const char* end = buffer.data() + text.size();
    const auto [stop, error] = std::from_chars(buffer.data(), end, value);
    // The whole text must be consumed, so "1-2" stops at "-" and fails. An exponent out of range
    // gives an error and fails too.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<Date> parseImportDate(std::string_view text) {
    text = trimBlanks(text);
    if (const auto german = parseDate(text)) {
        return german;
    }
    // Texts longer than "yyyy-mm-dd" are not tried as ISO, so a date followed by a time fails
    // here.
    if (text.size() <= 10) {
        if (const auto iso = parseIsoDateTime(text)) {
            return dateOf(*iso);
        }
    }
    return std::nullopt;
}

std::optional<long> parseImportTimeOfDay(std::string_view text) {
    text = trimBlanks(text);
    std::size_t pos = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!readDigits(text, pos, 2, hour) || pos >= text.size() || text[pos++] != ':' ||
        !readDigits(text, pos, 2, minute)) {
        return std::nullopt;
    }
    if (pos < text.size()) {
        // After the minutes only ":ss" may follow, and it must end the text; "12:30x" fails.
        // One-digit hours such as "7:05" are taken.
        if (text[pos++] != ':' || !readDigits(text, pos, 2, second) || pos != text.size()) {
            return std::nullopt;
        }
    }
    // Hour 24 is taken only as 24:00 or 24:00:00, which is 86400 s; 24:01 fails.
    if (minute > 59 || second > 59 || hour > 24 || (hour == 24 && (minute || second))) {
        return std::nullopt;
    }
    return hour * 3600L + minute * 60L + second;
}

std::optional<DateTime> parseImportStamp(std::string_view text) {
    text = trimBlanks(text);
    if (auto german = parseDateTime(text)) {
        return german;
    }
    if (auto iso = parseIsoDateTime(text)) {
        return iso;
    }
    // A date and a time separated by a blank or "T", the time possibly "24:00".
    const auto split = text.find_first_of(" T");
    if (split == std::string_view::npos) {
        return std::nullopt;
    }
    const auto date = parseImportDate(text.substr(0, split));
    const auto time = parseImportTimeOfDay(text.substr(split + 1));
    if (!date || !time) {
        return std::nullopt;
    }
    // 24:00 adds 86400 s to midnight, so day D 24:00 becomes day D+1 00:00.
    return atMidnight(*date) + std::chrono::seconds(*time);
}

} // namespace velmo
