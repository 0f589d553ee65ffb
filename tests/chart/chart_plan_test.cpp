/*
 * Tests three steps of charting. The first is how ticked columns of the averages view become chart
 * series. The second is which unit each field gets. The third is how loadChartData reads a daily
 * averages table into times and numeric columns. attributes() builds the five channels once and
 * returns the same list to every test, and one of the channels has no known unit.
 */
#include "chart/chart_data.h"
#include "chart/chart_plan.h"
#include "chart/chart_time.h"
#include "export/ansicht.h"
#include "export_fixture.h"
#include "support/temp_dir.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::TempDir;

const AttributeList& attributes() {
    static const AttributeList list = testing::attributesOf({{"t2m  ", "Lufttemperatur"},
                                                             {"rf   ", "Relative Feuchte"},
                                                             {"nied ", "Niederschlag"},
                                                             {"gs   ", "Globalstrahlung"},
                                                             {"xyz  ", "Eigener Sensor"}});
    return list;
}

// Datum is put first as the key column, so field i of the list becomes column i + 1 in the series
// and in ChartData.
std::vector<ColumnCheckbox> ticked(const std::vector<std::string>& fields) {
    std::vector<std::string> names = {"Datum"};
    names.insert(names.end(), fields.begin(), fields.end());
    std::vector<ColumnCheckbox> boxes = buildCheckboxes(names, attributes(), ViewTable::Averages);
    for (ColumnCheckbox& box : boxes) {
        box.checked = true;
    }
    return boxes;
}

TEST(ChartPlan, UnitsOfKnownChannelsAndDerivedColumns) {
    const std::pair<const char*, const char*> cases[] = {
        {"t2m___Med", "°C"}, {"rf____Max", "%"}, {"nied__Med", "mm"}, {"gs____Min", "W/m²"},
        {"PE_V", "mm"},      {"PE_H_MA", "mm"},  {"SD", "h"},         {"SA", "h"},
        {"xyz___Med", ""},   {"Bemerkung", ""},
    };
    // Channel units come from the channel part of the name, and derived columns such as PE_V and
    // SD have their own units. The unknown channel xyz and a plain field like Bemerkung both give
    // an empty unit.
    for (const auto& [field, unit] : cases) {
        EXPECT_EQ(unitOfField(field, attributes()), unit) << field;
    }
}

TEST(ChartPlan, MinAndMaxMakeABandBesideTheMedLinePrecipitationMakesBars) {
    const auto series =
        planChart(ticked({"t2m___Min", "t2m___Med", "t2m___Max", "rf____Min", "nied__Med", "SD"}),
                  attributes());
    // Six ticked fields give five series because t2m Min and Max join into one band.
    ASSERT_EQ(series.size(), 5u);
    EXPECT_EQ(series[0].style, SeriesStyle::Band);
    // The band's lower edge is column 1 (t2m___Min) and its upper edge column 3 (t2m___Max).
    EXPECT_EQ(series[0].column, 1);
    EXPECT_EQ(series[0].upperColumn, 3);
    EXPECT_EQ(series[0].caption, "t2m Min–Max (Lufttemperatur)");
    EXPECT_EQ(series[1].style, SeriesStyle::Line);
    EXPECT_EQ(series[1].caption, "t2m___Med (Lufttemperatur)");
    // The Med line takes the band's colour group, so both are drawn in one colour.
    EXPECT_EQ(series[1].colourGroup, series[0].colourGroup);
    // A Min without its Max stays a line.
    EXPECT_EQ(series[2].style, SeriesStyle::Line);
    EXPECT_EQ(series[2].column, 4);
    EXPECT_NE(series[2].colourGroup, series[0].colourGroup);
    EXPECT_EQ(series[3].style, SeriesStyle::Bars);
    EXPECT_EQ(series[3].unit, "mm");
    EXPECT_EQ(series[4].caption, "SD Sonnenscheindauer");
    EXPECT_EQ(series[4].unit, "h");
}

TEST(ChartData, MissingValuesReadAsNaNAndClockTextsAsHours) {
    TempDir dir;
    const auto file = dir.path() / "AUS0005.db";
    // The second row holds the forms of a missing value: -999,9, -999 and #NV. The third row holds
    // an empty field beside 0 and -998,5, which must stay numbers. The clock texts 06:30:00 and
    // 18:45:36 test the reading as hours.
    testing::writeTable(file, testing::averagesFields({"t2m  "}, {{"SA", FieldType::Text}}),
                        {{"05.03.2001", "1", "2", "3", "24", "06:30:00"},
                         {"06.03.2001", "-999,9", "-999", "#NV", "24", "#NV"},
                         {"07.03.2001", "", "0", "-998,5", "24", "18:45:36"}});
    ViewQuery query;
    query.setSource(file);
    query.lines() =
        viewQueryLines("AUS0005", "Datum", {"t2m___Min", "t2m___Med", "t2m___Max", "SA"});
    // start and end span all of March 2001, so all three rows are returned.
    query.setParam("start", atMidnight(makeDate(2001, 3, 1)));
    query.setParam("ende", atMidnight(makeDate(2001, 3, 31)));
    query.open();
    const ChartData data = loadChartData(query);
    ASSERT_EQ(data.rowCount(), 3u);
    // Daily rows lie 86400 seconds apart.
    EXPECT_DOUBLE_EQ(data.step, 86400.0);
    EXPECT_DOUBLE_EQ(data.times[0], chartSeconds(makeDateTime(2001, 3, 5)));
    EXPECT_DOUBLE_EQ(data.column(1)[0], 1.0);
    for (int column = 1; column <= 4; ++column) {
        EXPECT_TRUE(std::isnan(data.column(column)[1])) << column;
    }
    EXPECT_TRUE(std::isnan(data.column(1)[2])) << "an empty field";
    EXPECT_DOUBLE_EQ(data.column(2)[2], 0.0);
    EXPECT_DOUBLE_EQ(data.column(3)[2], -998.5);
    EXPECT_DOUBLE_EQ(data.column(4)[0], 6.5);
    // 18:45:36 reads as 18 + 45/60 + 36/3600 = 18 + 0.75 + 0.01 = 18.76 hours.
    EXPECT_NEAR(data.column(4)[2], 18.76, 1e-9);
}

} // namespace
} // namespace velmo
