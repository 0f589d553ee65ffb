#pragma once

#include "config/messprog.h"
#include "export/column_checkboxes.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// How a series is drawn: a curve, bars of interval sums, or the band between a channel's
// daily or interval minimum and maximum.
enum class SeriesStyle { Line, Bars, Band };

// One series of a chart. `column` is the field index in the chart's view (the key is field 0);
// a band runs from `column` (the minimum) to `upperColumn` (the maximum).
struct ChartSeries {
    SeriesStyle style = SeriesStyle::Line;
    int column = 0;
    int upperColumn = -1;
    std::string caption;
    std::string unit; // empty when the quantity is not known
    // Series of one channel share a colour: the band and the line of its Med.
    int colourGroup = 0;
};

// The unit of a field: from its channel's code for the known quantities, "mm" for
// evaporation, "h" for sunshine duration and the sun times; empty otherwise.
std::string unitOfField(std::string_view fieldName, const AttributeList& attributes);

// A check box caption as a legend shows it: the blanks that line captions up in the dialog's
// fixed font collapsed to one ("t2m___Med      (Lufttemperatur)" -> "t2m___Med (Lufttemperatur)").
std::string legendText(std::string_view caption);

// The series of a chart over the ticked boxes, in field order (the view's columns 1..n):
// precipitation as bars, a channel's Min and Max, when both are ticked, as one band (its Med
// stays a line of the same colour), everything else as lines.
std::vector<ChartSeries> planChart(const std::vector<ColumnCheckbox>& tickedBoxes,
                                   const AttributeList& attributes);

} // namespace velmo
