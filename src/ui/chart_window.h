#pragma once

#include "chartview/chart_view.h"
#include "common/interaction.h"
#include "db/table.h"
#include "db/view_query.h"
#include "export/ansicht.h"

#include <QWidget>
#include <filesystem>
#include <optional>

class QLabel;

namespace velmo::ui {

// The chart window: not modal, beside the main window. It asks for its columns and period with
// the view dialog of its table, reads the view through a query of its own, and reads it
// again when the main window reports that the tables have changed.
class ChartWindow : public QWidget {
    Q_OBJECT
public:
    ChartWindow(ViewTable kind, const Table& table, const AttributeList& attributes,
                std::string stationTitle, Interaction& interaction, QWidget* parent = nullptr);

    // The view dialog ("&Auswahl..."), with the last choice ticked; false when it was cancelled
    // or the choice gives no chart.
    bool choose();
    // The chart of a choice: the view applied to the window's query and drawn. False (after a
    // message) when no column is ticked or the period holds no rows.
    bool showChoice(const Ansicht& choice);
    // The tables have changed: the choice is read again, the range shown kept.
    void reload();
    // Writes the chart as shown (range and size) to a PNG or SVG file; false after a message.
    bool saveAs(const std::filesystem::path& file);

    ChartView* view() const { return view_; }
    StationChart* stationChart() const { return chart_; }
    QLabel* readout() const { return readout_; }

private:
    void saveWithDialog(std::string_view filter, std::string_view extension);
    void showContent(ChartContent content);

    ViewTable kind_;
    const Table& table_;
    const AttributeList& attributes_;
    std::string stationTitle_;
    Interaction& interaction_;
    ViewQuery query_;
    std::optional<Ansicht> choice_;
    StationChart* chart_ = nullptr;
    ChartView* view_ = nullptr;
    QLabel* readout_ = nullptr;
};

} // namespace velmo::ui
