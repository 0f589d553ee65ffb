/*
 * Converts between numbers and the system's text forms with a decimal comma. Formatting runs the C
 * library's printf conversions and then rewrites them: the "." becomes ",", digits are re-placed
 * and a negative zero loses its sign. Reals are read in two steps. A hand scan first checks the
 * whole text and builds a copy with "." as the separator, and strtod then converts that copy.
 * Integers are built digit by digit in a 64-bit value and range-checked at the end. No state is
 * shared between the functions.
 */
#include "common/number_text.h"

#include "common/trim_blanks.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace velmo {

namespace {

// Checks the text character by character and builds a copy that strtod can read, with the chosen
// separator turned into ".": with ',' the text " -1,5e3 " becomes "-1.5e3". A "." where ',' is
// expected stops the scan, and the final end check then rejects the text.
std::optional<double> parseRealWith(std::string_view text, char decimalSeparator) {
    text = trimBlanks(text);
    std::string normalised;
    normalised.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        normalised += text[i++];
    }
    // Counts the digits on both sides of the separator together, so "5," and ",5" are accepted
    // while ",", "+" and "" are rejected.
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        normalised += text[i++];
        ++digits;
    }
    if (i < text.size() && text[i] == decimalSeparator) {
        normalised += '.';
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            normalised += text[i++];
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normalised += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            normalised += text[i++];
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            normalised += text[i++];
            ++exponentDigits;
        }
        // An exponent sign without exponent digits ("1E", "1E+") rejects the whole text rather
        // than reading 1.
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    // Any character the grammar did not take, such as a second separator or a letter, rejects the
    // text.
    if (i != text.size()) {
        return std::nullopt;
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(normalised.c_str(), &end);
    // An exponent too large for a double, as in "1E999", gives infinity and is rejected.
    if (end != normalised.c_str() + normalised.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string formatGeneral(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    }
    if (value == 0.0) {
        return "0";
    }
    // 15 significant digits in scientific form, then placed as the general form wants.
    char buffer[40];
    // One digit before the point plus 14 after gives 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03".
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    std::string text(buffer);
    const bool negative = text[0] == '-';
    if (negative) {
        text.erase(0, 1);
    }
    const auto ePos = text.find('e');
    // Reads the exponent after the 'e', e.g. "+03" gives 3.
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string digits;
    for (std::size_t k = 0; k < ePos; ++k) {
        if (text[k] != '.') {
            digits += text[k];
        }
    }
    // Drops trailing zeros but keeps at least one digit: "123450000000000" becomes "12345".
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string result = negative ? "-" : "";
    // Exponent form: 1.5e-6 has digits "15" and exponent -6, giving "1,5E-6"; 1e20 gives "1E20".
    if (exponent >= 15 || exponent < -5) {
        result += digits[0];
        if (digits.size() > 1) {
            result += ',';
            result += digits.substr(1);
        }
        result += 'E';
        result += std::to_string(exponent);
        return result;
    }
    // Small values get leading zeros: 0.00012 has exponent -4, giving "0," then three zeros then
    // "12", i.e. "0,00012".
    if (exponent < 0) {
        result += "0,";
        result.append(static_cast<std::size_t>(-exponent - 1), '0');
        result += digits;
        return result;
    }
    // With exponent 3 there are four integer digits: "12345" gives "1234,5", and "15" (1500) is
    // padded to "1500".
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        result += digits;
        result.append(integerDigits - digits.size(), '0');
    } else {
        result += digits.substr(0, integerDigits);
        result += ',';
        result += digits.substr(integerDigits);
    }
    return result;
}

std::string formatFixed(double value, int decimals) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    // A negative value that rounds to zero, such as -0.001 with two decimals, prints as "-0,00";
    // only '-', '0' and ',' remain, so the sign is dropped.
    if (text[0] == '-' && text.find_first_not_of("-0,") == std::string::npos) {
        text.erase(0, 1); // no "-0,0"
    }
    return text;
}

std::string formatThreeDigits(int value) {
    char buffer[16];
    // A precision of 3 on an integer conversion pads with zeros to at least three digits.
    std::snprintf(buffer, sizeof buffer, "%.3d", value);
    return buffer;
}

std::optional<double> parseReal(std::string_view text) {
    return parseRealWith(text, ',');
}

std::optional<double> parseRealWithPoint(std::string_view text) {
    return parseRealWith(text, '.');
}

std::optional<int> parseInteger(std::string_view text) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Checking after each digit that the value stays at most 2^32 keeps the 64-bit accumulator
    // from overflowing on long inputs.
    long long value = 0;
    for (char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * base + digit;
        // The bound 2^32 lets "-2147483648" and "$FFFFFFFF" reach the range checks below.
        if (value > 0x100000000LL) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    // Hexadecimal texts cover the whole 32-bit pattern ("$FFFFFFFF" is -1).
    if (base == 16 && !negative && value > std::numeric_limits<int>::max() &&
        value <= 0xFFFFFFFFLL) {
        // For example, "$80000000" is 2147483648 and becomes -2147483648. A hexadecimal text with
        // a minus sign stays negative and is only range-checked, so "-$1" gives -1.
        value -= 0x100000000LL;
    }
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace velmo
