#pragma once

#include <cmath>

namespace velmo {

// Rounds to the nearest whole number; a half goes to the even number (2.5 -> 2, 3.5 -> 4).
inline double roundHalfEven(double value) {
    return std::nearbyint(value);
}

// Rounds to one decimal as the averages are stored: value x 10, rounded half to even, / 10.
inline double roundToTenth(double value) {
    return roundHalfEven(value * 10.0) / 10.0;
}

} // namespace velmo
