#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// Number forms of the system: "," is the decimal separator, there is no thousands separator.

// General form: up to 15 significant digits, trailing zeros dropped, fixed notation for
// 1e-5 <= |x| < 1e15 and an exponent ("1,5E-6", "1E20") outside that range.
std::string formatGeneral(double value);

// Fixed notation with the given number of decimals ("%.1f" with ",": 2.25 -> "2,3" or "2,2"
// exactly as the C library rounds the binary value).
std::string formatFixed(double value, int decimals);

// At least three digits, zero-padded ("%0.3d"): 7 -> "007", 1234 -> "1234", -7 -> "-007".
std::string formatThreeDigits(int value);

// Reads a real written with the decimal comma: optional blanks around, optional sign, digits
// with at most one ",", an optional exponent ("E" or "e" with optional sign). Anything else,
// including a decimal point, is not a number.
std::optional<double> parseReal(std::string_view text);

// As parseReal, but with "." as the decimal separator (SQL and ISO texts).
std::optional<double> parseRealWithPoint(std::string_view text);

// Reads a 32-bit integer: optional sign and decimal digits, or hexadecimal after "$", "0x" or
// "0X". Blanks around are allowed. Out of range or malformed: no value.
std::optional<int> parseInteger(std::string_view text);

} // namespace velmo
