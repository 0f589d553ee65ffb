#pragma once

#include "common/date_time.h"
#include "db/table.h"
#include "derived/day_values.h"
#include "derived/derived_columns.h"
#include "derived/derived_station.h"
#include "derived/raw_day.h"
#include "derived/sun_position_file_reader.h"

#include <vector>

namespace velmo::derived {

// The derived values of one averages day, as they go into the averages table. A value that
// cannot be computed holds the missing marker.
struct DerivedDay {
    SunDayTimes sun;                       // SA, SU, TL from the sun-position file
    double sunshineHours = kMissingMarker; // SD
    double vegetationMm = kMissingMarker;  // PE_V
    double waterMm = kMissingMarker;       // PE_W
    double cropMm = kMissingMarker;        // PE_H_xx
};

// Computes the values of a plan for one day from its raw day range. The keys of the station
// are looked up as the day needs them, so DerivedRunStop comes from the first day that needs
// an absent key.
class DerivedDayCalculator {
public:
    DerivedDayCalculator(Table& raw, const DerivedPlan& plan, DerivedStation& station)
        : raw_(raw), plan_(plan), station_(station) {}

    DerivedDay compute(Date day, const SunDayTimes& sun);

private:
    // The sunshine duration in hours; none for an empty day range or a coefficient B of 0.
    std::optional<double> sunshine(int month, double declinationDegrees);
    // T and U of the Haude record, from the readings when the walk read them.
    std::optional<double> cropEvaporation(int month, const DayRange& range);

    Table& raw_;
    const DerivedPlan& plan_;
    DerivedStation& station_;
    std::vector<WeatherReading> readings_;
    std::vector<std::optional<double>> radiation_;
};

} // namespace velmo::derived
