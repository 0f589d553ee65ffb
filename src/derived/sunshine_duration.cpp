/*
 * Estimates a day's sunshine duration from its global radiation readings. sumGlobalRadiation first
 * totals the usable readings in kWh/m2 and counts the gaps. sunshineDurationHours then checks the
 * record count and the gaps and derives the sunset hour angle, the extraterrestrial radiation and
 * the possible sunshine hours. It hands these, with the month's coefficients, to
 * angstroemSunshineHours.
 */
#include "derived/sunshine_duration.h"

#include "derived/day_values.h"
#include "derived/sun_position.h"

#include <cmath>

namespace velmo::derived {

RadiationDay sumGlobalRadiation(std::span<const std::optional<double>> globalRadiationWm2,
                                double recordHours) {
    RadiationDay day;
    day.records = static_cast<int>(globalRadiationWm2.size());
    for (const auto& reading : globalRadiationWm2) {
        if (isUsable(reading)) {
            // W/m2 times hours gives Wh/m2, divided by 1000 for kWh/m2; 500 W/m2 over a 1 h record
            // adds 0.5.
            day.globalRadiationKWhM2 += *reading * recordHours / 1000.0;
        } else {
            ++day.missingRecords;
        }
    }
    return day;
}

double extraterrestrialRadiationKWhM2(double latitudeDegrees, double declinationDegrees,
                                      double sunsetHourAngleDegrees) {
    const double p = kRadiansPerDegree * latitudeDegrees;
    const double d = kRadiansPerDegree * declinationDegrees;
    const double ws = kRadiansPerDegree * sunsetHourAngleDegrees;
    // 0.0175 is a rounded radians-per-degree factor, so this term takes ws in radians less exactly
    // than the sine does.
    return 10.4 * (std::cos(p) * std::cos(d) * std::sin(ws) +
                   std::sin(p) * std::sin(d) * sunsetHourAngleDegrees * 0.0175);
}

double possibleSunshineHours(double sunsetHourAngleDegrees) {
    // 0.133 is about 2/15: one degree of hour angle is 1/15 h, counted on both sides of noon; 90
    // degrees gives 11.97 h.
    return 0.133 * sunsetHourAngleDegrees;
}

std::optional<double> angstroemSunshineHours(double globalRadiationKWhM2,
                                             double extraterrestrialRadiationKWhM2,
                                             double possibleSunshineHours,
                                             const AngstroemCoefficients& coefficients) {
    // B divides the result, so a B of 0 gives no estimate.
    if (coefficients.b == 0.0) {
        return std::nullopt;
    }
    if (extraterrestrialRadiationKWhM2 <= 0.0) {
        return 0.0;
    }
    const double hours = (possibleSunshineHours / coefficients.b) *
                         (globalRadiationKWhM2 / extraterrestrialRadiationKWhM2 - coefficients.a);
    // Only negative results are raised to 0; a result above the possible hours is kept.
    return hours < 0.0 ? 0.0 : hours;
}

std::optional<double>
sunshineDurationHours(const RadiationDay& day, double declinationDegrees, double latitudeDegrees,
                      const std::function<AngstroemCoefficients()>& coefficientsOfMonth) {
    if (day.records <= 0) {
        return std::nullopt;
    }
    // The gap test is made before the callback, so a day with too many gaps answers 0 without
    // asking for coefficients.
    if (hasTooManyGaps(day.missingRecords, day.records)) {
        return 0.0;
    }
    const AngstroemCoefficients coefficients = coefficientsOfMonth();
    const double ws = sunsetHourAngleDegrees(latitudeDegrees, declinationDegrees);
    return angstroemSunshineHours(
        day.globalRadiationKWhM2,
        extraterrestrialRadiationKWhM2(latitudeDegrees, declinationDegrees, ws),
        possibleSunshineHours(ws), coefficients);
}

} // namespace velmo::derived
