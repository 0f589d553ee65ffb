#pragma once

#include "chart/chart_content.h"

#include <cstddef>
#include <optional>
#include <string>

namespace velmo {

// The row whose time lies nearest to t, or none for a chart without rows.
std::optional<std::size_t> nearestRow(const std::vector<double>& times, double t);

// What the chart shows under the mouse: the time stamp of the nearest row ("dd.mm.yyyy hh:nn"
// for raw records, "dd.mm.yyyy" for days) and the value of every series in it with its unit,
// a band as its Min and Max, "fehlt" where the value is missing:
// "05.03.2001 14:10   t2m___Med (Lufttemperatur): 12,34 °C   rf____Med (Relative Feuchte): fehlt"
std::string readoutAt(const ChartContent& content, double t);

} // namespace velmo
