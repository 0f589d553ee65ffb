#pragma once

namespace velmo::derived {

// Saturation vapour pressure over water in hPa at an air temperature in °C (Magnus formula).
double saturationVapourPressureHPa(double temperatureC);

// Saturation deficit in hPa: the share of the saturation vapour pressure that the air lacks.
double saturationDeficitHPa(double relativeHumidityPercent, double saturationVapourPressureHPa);

} // namespace velmo::derived
