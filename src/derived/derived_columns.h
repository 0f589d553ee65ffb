#pragma once

#include "db/field_definition.h"
#include "db/table.h"
#include "derived/station_parameters.h"

#include <optional>
#include <vector>

namespace velmo::derived {

// The raw fields the derived values are computed from; none where the raw table lacks one.
struct RawInputs {
    std::optional<int> globalRadiation; // gs____Med, W/m2
    std::optional<int> temperature;     // t2m___Med, °C
    std::optional<int> humidity;        // rf____Med, %
    std::optional<int> windSpeed;       // wg____Med, m/s

    static RawInputs of(const Table& raw);
};

// Which derived values a run computes, from the raw fields and the selected crop.
struct DerivedPlan {
    RawInputs inputs;
    bool sunshine = false;         // SD: the raw table has global radiation
    bool evaporation = false;      // PE_V, PE_W: temperature, humidity, wind speed and radiation
    std::optional<HaudeCrop> crop; // PE_H_xx: temperature, humidity and a crop selected

    static DerivedPlan of(const Table& raw, const std::optional<HaudeCrop>& selectedCrop);

    // The result columns in the order they are added: SA, SU, TL, then SD, PE_V, PE_W and the
    // crop column, each under its condition. Times are texts "HH:MM:SS", values reals.
    std::vector<FieldDefinition> columns() const;
};

// Field numbers of the result columns in the averages table; none for a value not computed.
struct DerivedColumns {
    int sunrise = 0;
    int sunset = 0;
    int dayLength = 0;
    std::optional<int> sunshine;
    std::optional<int> vegetation;
    std::optional<int> water;
    std::optional<int> crop;
};

// Adds the plan's columns that the averages table lacks, in their order, and answers the field
// numbers of all of them. The table keeps its current record.
DerivedColumns addDerivedColumns(Table& averages, const DerivedPlan& plan);

} // namespace velmo::derived
