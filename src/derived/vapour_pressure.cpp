/*
 * Gives the Magnus saturation vapour pressure and the deficit derived from it; at 0 °C the
 * exponent is 0 and the pressure 6.11 hPa.
 */
#include "derived/vapour_pressure.h"

#include <cmath>

namespace velmo::derived {

double saturationVapourPressureHPa(double temperatureC) {
    return 6.11 * std::exp(17.081 * temperatureC / (234.18 + temperatureC));
}

double saturationDeficitHPa(double relativeHumidityPercent, double saturationVapourPressureHPa) {
    return (1.0 - relativeHumidityPercent / 100.0) * saturationVapourPressureHPa;
}

} // namespace velmo::derived
