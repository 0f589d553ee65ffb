#pragma once

#include "chart/chart_data.h"
#include "chart/chart_plan.h"
#include "export/ansicht.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Everything a chart shows: its rows, its series and its title.
struct ChartContent {
    ViewTable kind = ViewTable::Raw;
    ChartData data;
    std::vector<ChartSeries> series;
    std::string title;
};

// The chart of a view that has been applied to the query (by "&OK" of the view dialog or by the
// batch tool): the rows read and the query closed, the series planned from the ticked boxes, the
// title from the station title, the table and the period. No ticked box is a Failure.
ChartContent chartContentOf(const Ansicht& view, ViewQuery& query, const AttributeList& attributes,
                            std::string_view stationTitle);

} // namespace velmo
