#pragma once

#include <functional>
#include <optional>
#include <span>

namespace velmo::derived {

// Sunshine duration of a day estimated from its measured global radiation by the Angström
// relation G / R0 = A + B x SD / N.

// The day's global radiation summed over the usable records of its day range.
struct RadiationDay {
    double globalRadiationKWhM2 = 0.0;
    int missingRecords = 0;
    int records = 0; // n: every record of the day range, usable or not
};

// Sums gs x h / 1000 over the usable readings (W/m2) of a day range of records of h hours.
RadiationDay sumGlobalRadiation(std::span<const std::optional<double>> globalRadiationWm2,
                                double recordHours);

// Monthly regression coefficients of the Angström relation.
struct AngstroemCoefficients {
    double a = 0.0;
    double b = 0.0;
};

// Radiation at the top of the atmosphere in kWh/m2 per day (10.4 kWh/m2 for the solar constant
// over 24 h / pi, the sunset hour angle turned into radians with 0.0175).
double extraterrestrialRadiationKWhM2(double latitudeDegrees, double declinationDegrees,
                                      double sunsetHourAngleDegrees);

// Possible (astronomical) sunshine duration in hours: 0.133 h per degree of sunset hour angle.
double possibleSunshineHours(double sunsetHourAngleDegrees);

// Angström: SD = (N / B) x (G / R0 - A) in hours, at least 0 and not capped at N. Zero when the
// sun does not rise (R0 not positive); none when B is 0.
std::optional<double> angstroemSunshineHours(double globalRadiationKWhM2,
                                             double extraterrestrialRadiationKWhM2,
                                             double possibleSunshineHours,
                                             const AngstroemCoefficients& coefficients);

// The day's sunshine duration in hours: 0 when more than 25 % of the records lack a usable
// radiation value (the coefficients are then not asked for), none for an empty day range or a
// coefficient B of 0. The coefficients of the day's month are asked for only when needed.
std::optional<double>
sunshineDurationHours(const RadiationDay& day, double declinationDegrees, double latitudeDegrees,
                      const std::function<AngstroemCoefficients()>& coefficientsOfMonth);

} // namespace velmo::derived
