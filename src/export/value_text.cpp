#include "export/value_text.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"

#include <cmath>
#include <cstdint>

namespace velmo {

void appendFixed1(std::string& out, double value) {
    // Tenths as a whole number. Below 1e9 the product is off by less than 1e-7, so it rounds
    // as the exact value does unless it lies next to a half, where the C library's rounding of
    // the exact binary value decides.
    const double tenths = value * 10.0;
    const double magnitude = std::fabs(tenths);
    const double fraction = magnitude - std::floor(magnitude);
    if (!(magnitude < 1e9) || std::fabs(fraction - 0.5) < 1e-6) {
        out += formatFixed(value, 1);
        return;
    }
    const auto rounded = static_cast<std::int64_t>(std::nearbyint(magnitude));
    if (rounded != 0 && value < 0) {
        out += '-';
    }
    char digits[24];
    int n = 0;
    std::int64_t rest = rounded / 10;
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    while (n > 0) {
        out += digits[--n];
    }
    out += ',';
    out += static_cast<char>('0' + rounded % 10);
}

void appendRawValue(std::string& out, const FieldValue& value, const std::string& fieldName) {
    if (const auto* number = std::get_if<double>(&value)) {
        appendFixed1(out, *number);
    } else if (isNull(value)) {
        out += "0,0";
    } else if (const auto real = realOf(value)) {
        appendFixed1(out, *real);
    } else {
        throw Failure(fillIn(msg::kExportNotANumber, {editTextOf(value), fieldName}));
    }
}

std::string plainValueText(const FieldValue& value) {
    return editTextOf(value);
}

} // namespace velmo
