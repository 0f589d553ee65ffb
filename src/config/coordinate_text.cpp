/*
 * Splits and joins the coordinate text of sessions.ini and fits numbers to a fixed edit mask:
 * integer digits, a comma and two fraction digits. fitToMask pads a number into exactly the shape
 * that fillsMask checks.
 */
#include "config/coordinate_text.h"

#include "config/fixed_text.h"

#include <algorithm>

namespace velmo {

namespace {

constexpr std::size_t kDirectionCharacters = 4;
constexpr std::size_t kFractionDigits = 2;

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

CoordinateText splitCoordinate(std::string_view text) {
    // Only a space splits. With no space the whole text is the number and the direction is empty.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return {std::string(text), {}};
    }
    std::string_view rest = text.substr(blank + 1);
    // Skips further blanks. If none but blanks remain, the min turns npos into the size and the
    // direction is empty: "010,50  Ost x" gives "Ost".
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    rest = rest.substr(0, rest.find(' '));
    return {std::string(text.substr(0, blank)), cutToCharacters(rest, kDirectionCharacters)};
}

std::string joinCoordinate(const CoordinateText& coordinate) {
    return coordinate.number + ' ' + coordinate.direction;
}

std::string fitToMask(std::string_view number, int integerDigits) {
    const std::size_t comma = number.find(',');
    const std::string_view whole = number.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view{} : number.substr(comma + 1);
    if (!allDigits(whole) || !allDigits(fraction) ||
        whole.size() > static_cast<std::size_t>(integerDigits) ||
        fraction.size() > kFractionDigits) {
        return std::string(number);
    }
    // For example, "10,5" with 3 gives "0" + "10" + "," + "5" + "0" = "010,50". "7" gives
    // "007,00", and an empty text gives "000,00".
    std::string fitted(static_cast<std::size_t>(integerDigits) - whole.size(), '0');
    fitted += whole;
    fitted += ',';
    fitted += fraction;
    fitted.append(kFractionDigits - fraction.size(), '0');
    return fitted;
}

bool fillsMask(std::string_view number, int integerDigits) {
    const std::size_t digits = static_cast<std::size_t>(integerDigits);
    // The size test comes first, so number[digits] is in range: "010,50" with 3 has size 6 and a
    // comma at index 3.
    return number.size() == digits + 1 + kFractionDigits && number[digits] == ',' &&
           allDigits(number.substr(0, digits)) && allDigits(number.substr(digits + 1));
}

} // namespace velmo
