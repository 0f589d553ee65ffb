#include "chart/chart_content.h"

#include "common/failure.h"
#include "common/messages.h"

namespace velmo {

ChartContent chartContentOf(const Ansicht& view, ViewQuery& query, const AttributeList& attributes,
                            std::string_view stationTitle) {
    std::vector<ColumnCheckbox> ticked;
    for (const ColumnCheckbox& box : view.checkboxes()) {
        if (box.checked) {
            ticked.push_back(box);
        }
    }
    if (ticked.empty()) {
        throw Failure(std::string(msg::kChartNoColumn));
    }
    ChartContent content;
    content.kind = view.kind();
    if (!query.isOpen()) {
        query.open();
    }
    content.data = loadChartData(query);
    // The rows are in memory now; an open query would keep the table from being deleted and
    // created anew ("Mittelwerttabelle neu").
    query.close();
    content.series = planChart(ticked, attributes);
    const bool raw = view.kind() == ViewTable::Raw;
    content.title =
        fillIn(msg::kChartTitle,
               {stationTitle, raw ? msg::kChartTitleRaw : msg::kChartTitleAverages,
                formatDate(dateOf(view.period().start)), formatDate(dateOf(view.period().end))});
    return content;
}

} // namespace velmo
