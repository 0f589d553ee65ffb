/*
 * Decides which derived columns a run produces and creates them in the averages table.
 * DerivedPlan::of looks up the day-mean fields of the raw table and turns their presence into
 * flags. columns() lists the definitions in a fixed order from those flags. addDerivedColumns adds
 * the absent ones and returns the field numbers, leaving the optional numbers empty for values the
 * plan does not compute. The plan must therefore be built before any column is added.
 */
#include "derived/derived_columns.h"

#include "db/field_naming.h"

namespace velmo::derived {

namespace {

constexpr std::string_view kSunrise = "SA";
constexpr std::string_view kSunset = "SU";
constexpr std::string_view kDayLength = "TL";
constexpr std::string_view kSunshine = "SD";
constexpr std::string_view kVegetation = "PE_V";
constexpr std::string_view kWater = "PE_W";

// fieldName joins the code with the suffix "Med" to name the day-mean field; the result is none
// where the raw table has no such field.
std::optional<int> meanField(const Table& raw, std::string_view code) {
    return raw.findField(fieldName(code, "Med"));
}

} // namespace

RawInputs RawInputs::of(const Table& raw) {
    // The four results fill globalRadiation, temperature, humidity and windSpeed in the order
    // RawInputs declares them.
    return {meanField(raw, "gs"), meanField(raw, "t2m"), meanField(raw, "rf"),
            meanField(raw, "wg")};
}

DerivedPlan DerivedPlan::of(const Table& raw, const std::optional<HaudeCrop>& selectedCrop) {
    DerivedPlan plan;
    plan.inputs = RawInputs::of(raw);
    const RawInputs& in = plan.inputs;
    plan.sunshine = in.globalRadiation.has_value();
    // Evaporation needs all four fields, while radiation alone is enough for sunshine.
    plan.evaporation = in.temperature && in.humidity && in.windSpeed && in.globalRadiation;
    // The crop column needs only temperature and humidity, so a table without wind or radiation
    // can still get it. With no crop selected, crop stays none either way.
    if (in.temperature && in.humidity) {
        plan.crop = selectedCrop;
    }
    return plan;
}

std::vector<FieldDefinition> DerivedPlan::columns() const {
    std::vector<FieldDefinition> columns = {{std::string(kSunrise), FieldType::Text},
                                            {std::string(kSunset), FieldType::Text},
                                            {std::string(kDayLength), FieldType::Text}};
    if (sunshine) {
        columns.push_back({std::string(kSunshine), FieldType::Real});
    }
    if (evaporation) {
        columns.push_back({std::string(kVegetation), FieldType::Real});
        columns.push_back({std::string(kWater), FieldType::Real});
    }
    if (crop) {
        columns.push_back({haudeColumnName(*crop), FieldType::Real});
    }
    return columns;
}

DerivedColumns addDerivedColumns(Table& averages, const DerivedPlan& plan) {
    for (const FieldDefinition& column : plan.columns()) {
        // Existing columns are skipped, so a second run on the same table adds no duplicates.
        if (!averages.findField(column.name)) {
            averages.addColumn(column);
        }
    }
    DerivedColumns fields;
    // The field numbers are looked up after every addition, so they describe the table's final
    // layout.
    fields.sunrise = averages.fieldIndex(kSunrise);
    fields.sunset = averages.fieldIndex(kSunset);
    fields.dayLength = averages.fieldIndex(kDayLength);
    if (plan.sunshine) {
        fields.sunshine = averages.fieldIndex(kSunshine);
    }
    if (plan.evaporation) {
        fields.vegetation = averages.fieldIndex(kVegetation);
        fields.water = averages.fieldIndex(kWater);
    }
    if (plan.crop) {
        fields.crop = averages.fieldIndex(haudeColumnName(*plan.crop));
    }
    return fields;
}

} // namespace velmo::derived
