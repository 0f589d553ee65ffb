#pragma once

#include <string>
#include <string_view>

namespace velmo {

// Longitude and latitude as sessions.ini keeps them: the number with decimal comma, a blank
// and the direction ("010,50 Ost", "50,10 Nord").
struct CoordinateText {
    std::string number;
    std::string direction; // at most four characters
};

// Splits at the first blank into the number and the word after it (cut to four characters).
CoordinateText splitCoordinate(std::string_view text);

// The stored form: number, a blank, direction.
std::string joinCoordinate(const CoordinateText& coordinate);

// The number in the form of an edit mask of integerDigits digits, "," and two digits: a
// shorter number is padded with zeros ("00,00" with three digits gives "000,00", "10,5"
// gives "010,50"); a text that does not fit the mask is returned as it is.
std::string fitToMask(std::string_view number, int integerDigits);

// Whether the number fills the mask: exactly integerDigits digits, "," and two digits.
bool fillsMask(std::string_view number, int integerDigits);

} // namespace velmo
